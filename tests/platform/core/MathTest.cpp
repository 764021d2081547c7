/*
 * Checks the conversions between floats, angles and rotations, and the curves, at the values where
 * they easily go wrong: ties, overflow, a vertical pitch, the turn past 360 degrees and times
 * outside the keys.
 */
#include <gtest/gtest.h>

#include "platform/core/Curve.h"

namespace redoubt {
namespace {

TEST(Math, RoundingIsHalfToEvenAndSafeForAnyFloat) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    // Converting such a float directly is undefined in C++, so the result is held at the limit,
    // and NaN becomes 0.
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
}

TEST(Math, AnglesKeepTheirHandednessThroughEveryConversion) {
    EXPECT_GT((Euler(0, 30, 0) * kForward).x, 0);
    EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
    // At a pitch of 90, yaw and roll turn about the same axis; the roll is expected as 0.
    for (const Vec3 angles : {Vec3{0, 0, 0}, {20, 200, 310}, {300, 45, 10}, {90, 70, 0}}) {
        const Quat rotation = Euler(angles);
        EXPECT_LT(glm::distance(EulerAngles(rotation), angles), 0.05f);
        EXPECT_LT(AngleBetween(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
    }
}

TEST(Math, DampingArrivesTheShortWayWithoutOvershooting) {
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // From 350 to 10 the short way leads up through 360, so the angle ends at 370 and is not
        // wrapped.
        const float before = std::exchange(angle, SmoothDampAngle(angle, 10, velocity, 0.2f, 1 / 60.0f));
        EXPECT_GE(angle, before);
    }
    EXPECT_NEAR(angle, 370, 0.01f);
}

TEST(Curve, WrapsOutsideItsKeys) {
    const auto at = [](Curve::Wrap wrap) {
        // The keys span 1 to 3. Half a unit past the end, Loop lands on 1.5, giving 2.5, and
        // PingPong on 2.5, giving 7.5.
        return Curve({{1, 0}, {3, 10}}, Curve::Shape::Linear, wrap).Evaluate(3.5f);
    };
    EXPECT_FLOAT_EQ(at(Curve::Wrap::Clamp), 10);
    EXPECT_FLOAT_EQ(at(Curve::Wrap::Loop), 2.5f);
    EXPECT_FLOAT_EQ(at(Curve::Wrap::PingPong), 7.5f);
}

} // namespace
} // namespace redoubt
