/*
 * Stateless helpers for numbers, vectors and rotations over glm, with angles in degrees at every
 * interface. Input without a usable answer, such as a zero vector or an empty range, mostly yields
 * a neutral value instead of a NaN. The functions lean on each other: angle blending goes through
 * DeltaAngle and Repeat, the damping variants all end in the Vec3 one, and LookRotation falls back
 * on FromToRotation.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace redoubt {
namespace {

// Serves both as the shortest length that has a direction and as the margin around a cosine of -1.
constexpr float kTiny = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : V(0);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Within about 26 degrees of the vertical the cross product with kUp gets short, so kForward
    // takes its place.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

} // namespace

int TruncateToInt(float value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Clamps as a double because a float cannot hold 2147483647 and would round it up past the int
    // range. NaN is caught first, since clamp would let it through to an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kLowest, kHighest));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float Fraction(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 0;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative makes the blend take the shorter arc.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: from 350 to 10, halfway is 350 + 20 * 0.5 = 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Ease(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero distance prevents a division by zero when maxStep is negative.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = AngleBetween(current, target);
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upward: -30 in 360 gives -30 + 360 = 330. The clamp
    // catches rounding errors, and a tiny negative value can come out as exactly `length`.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // For 7 and a length of 5: Repeat(7, 10) is 7, its distance from 5 is 2, and the result is 3.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. An exact half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    if (dt <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * dt);
    // Limiting the offset limits the speed: at a smoothTime of 0.5 and a maxSpeed of 10, the
    // spring pulls from at most 5 away. Below, `current - offset` is the target as the spring sees
    // it.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 push = (velocity + stiffness * offset) * dt;
    // The exact solution of the critically damped spring over dt, so a long frame cannot make it
    // unstable.
    const Vec3 next = current - offset + (offset + push) * decay;
    // Positive when `next` lies beyond the target as seen from `current`; the motion then ends on
    // the target with no velocity left.
    const bool overshoots = glm::dot(target - current, next - target) > 0;
    velocity = overshoots ? Vec3(0) : (velocity - stiffness * push) * decay;
    return overshoots ? target : next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    Vec3 along{velocity, 0, 0};
    const float next = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, along, smoothTime, dt, maxSpeed).x;
    velocity = along.x;
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt, maxSpeed);
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (a == Vec3(0) || b == Vec3(0)) return 0;
    // atan2 needs no unit vectors and stays accurate for tiny angles, where acos loses precision.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value treats both signs of a quaternion as one rotation and keeps the result
    // within 0..180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float YawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Quat Euler(float pitch, float yaw, float roll) {
    // The axes are of unit length already, and AngleAxis would divide them by exactly 1.
    const auto about = [](float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
    return about(yaw, kUp) * about(pitch, kRight) * about(roll, kForward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = glm::length(Flat(forward));
    Vec3 angles{glm::degrees(std::atan2(-forward.y, level)), 0, 0};
    if (level > 1e-4f) {
        angles.y = YawOf(forward);
        // Both heights carry the same factor, the cosine of the pitch, which cancels in atan2 and
        // leaves the roll.
        angles.z = glm::degrees(std::atan2(right.y, up.y));
    } else { // Straight up or down, yaw and roll are the same turn.
        // kRight itself has a yaw of 90, hence the subtraction. Roll stays 0 and the whole turn
        // goes into yaw.
        angles.y = YawOf(right) - 90;
    }
    // Rounding noise just below zero must not come out as 360.
    const auto wrap = [](float angle) { return angle < -1e-3f ? angle + 360 : std::max(angle, 0.0f); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `forward` is parallel to `up`, or `up` is zero, so there is no sideways axis to build on.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions the formula below would normalise nearly nothing; a half turn about
    // any perpendicular axis serves.
    if (cosine < -1 + kTiny) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising halves the angle: at 90 degrees the parts 1 and 1 become 0.707 each. A zero
    // input gives a cosine and cross product of 0, hence no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

} // namespace redoubt
