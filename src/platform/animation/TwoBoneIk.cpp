#include "platform/animation/TwoBoneIk.h"

#include <cmath>
#include <cstring>

#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// A limb never quite straightens or folds, so that its hinge keeps a direction.
constexpr float kSlack = 0.001f;

/// Equal to the bit, so that a kept result is the one that working it out again would give.
bool SameBits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

/// Undoes the turn that takes z to a bone at rest (`rest`, in its joint's axes), with y along its hinge.
Quat Unlaid(Vec3 rest, Vec3 pointsAtRest, std::optional<LimbRest::Bone>* kept) {
    if (kept && *kept && SameBits((*kept)->Rest, rest) && SameBits((*kept)->PointsAtRest, pointsAtRest))
        return (*kept)->Unlaid;
    const Quat unlaid = glm::inverse(LookRotation(rest, glm::cross(rest, pointsAtRest)));
    if (kept) *kept = LimbRest::Bone{rest, pointsAtRest, unlaid};
    return unlaid;
}

/// The rotation that lays a bone along `direction`, with its hinge along `hinge`.
Quat Laid(Quat unlaid, Vec3 direction, Vec3 hinge) {
    return LookRotation(direction, hinge) * unlaid;
}

} // namespace

void ReachFor(const Object& target, Object& upper, Object& middle, Object& end, Vec3 pole, float hold, LimbRest* kept) {
    const float scale = upper.Scale().y;
    const float first = glm::length(middle.LocalPosition()) * scale;
    const float second = glm::length(end.LocalPosition()) * scale;
    const Vec3 span = target.Position() - upper.Position();
    const Vec3 along = Normalized(span);
    const Vec3 hinge = Normalized(glm::cross(along, upper.Rotation() * pole));
    if (hold <= 0 || first <= kSlack || second <= kSlack || hinge == Vec3(0)) return;

    const float reach = Clamp(glm::length(span), std::abs(first - second) + kSlack, first + second - kSlack);
    const float toBend = (reach * reach + first * first - second * second) / (2 * reach);
    const float aside = std::sqrt(std::max(first * first - toBend * toBend, 0.0f));
    const Vec3 bend = along * toBend + glm::cross(hinge, along) * aside;

    const Vec3 pointsAtRest = pole.z > 0 ? kForward : -kForward;
    const Quat upperGoal =
        Laid(Unlaid(middle.LocalPosition(), pointsAtRest, kept ? &kept->Upper : nullptr), bend, hinge);
    const Quat middleGoal =
        Laid(Unlaid(end.LocalPosition(), pointsAtRest, kept ? &kept->Middle : nullptr), along * reach - bend, hinge);
    const Quat endGoal = target.Rotation();
    upper.SetRotation(Lerp(upper.Rotation(), upperGoal, hold));
    middle.SetLocalRotation(Lerp(middle.LocalRotation(), glm::inverse(upperGoal) * middleGoal, hold));
    end.SetLocalRotation(Lerp(end.LocalRotation(), glm::inverse(middleGoal) * endGoal, hold));
}

} // namespace redoubt
