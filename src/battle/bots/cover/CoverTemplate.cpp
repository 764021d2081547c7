#include "battle/bots/BotTemplates.h"
#include "battle/bots/cover/StrikeCoverManager.h"
#include "battle/bots/cover/StrikerCover.h"
#include "battle/bots/cover/TeamMoveEffect.h"
#include "platform/render/model/Model.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

using Stance = StrikerCover::OccupationStance;

/// Metres. An exposed point farther to the side is reached by leaning, and a higher one by standing up.
constexpr float kLeanFrom = 0.3f, kKneelingHeight = 1.2f;

/// `peek` is the exposed point in the cover's own axes.
Stance StanceOf(bool crouch, Vec3 peek) {
    if (crouch) return peek.y > kKneelingHeight ? Stance::CrouchHidden : Stance::Crouch;
    if (std::abs(peek.x) < kLeanFrom) return Stance::Stand;
    return peek.x > 0 ? Stance::StandRight : Stance::StandLeft;
}

void AddCover(Object& parent, const CoverSpot& spot) {
    Object& object = parent.AddChild("Cover");
    object.SetLocalPosition(spot.Position);
    object.SetLocalRotation(LookRotation(Flat(spot.Forward)));
    auto& cover = object.Add<StrikerCover>();
    cover.OrientationTrans = object.AddChild("OpenSide");
    cover.OrientationTrans->SetLocalRotation(Euler(0, 180, 0));
    cover.UnhiddenTrans = object.AddChild("Exposed");
    cover.UnhiddenTrans->SetPosition(parent.PointToWorld(spot.Peek));
    cover.Stance = StanceOf(spot.Crouch, cover.UnhiddenTrans->LocalPosition());
}

} // namespace

StrikeCoverManager& BuildCovers(Object& parent, const Model& level) {
    return parent.GetWorld().Build([&]() -> StrikeCoverManager& {
        Object& object = parent.AddChild("Covers");
        for (const CoverSpot& spot : level.Covers) AddCover(object, spot);
        auto& manager = object.Add<StrikeCoverManager>();
        manager.MoveEffect = BuildTeamMoveEffect(object).Owner();
        // Brisker and wider than the defaults, so that the team keeps up with a running player and an order has room.
        manager.UpdateInterval = 1;
        manager.MinDist2Cover = 2.5f;
        manager.Dist2CoverNormal = 12;
        manager.Dist2CoverEngage = 22;
        return manager;
    });
}

} // namespace redoubt
