/*
 * Books a cover for one striker, keeps the distance class that it was last given, and tints an
 * optional marker to match.
 */
#include "battle/bots/cover/StrikerCover.h"

#include "battle/bots/BotStriker.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

const Color kNormalColor{1, 0, 0, 0.7f}, kEngageColor{1, 1, 0, 0.7f}, kOtherColor{0, 0, 1, 0.7f};
const Vec3 kMarkerSize{0.4f};

} // namespace

// Overwrites an earlier holder without a check, so a caller must look at IsOccupied first.
void StrikerCover::Occupy(BotStriker& striker) {
    IsOccupied = true;
    Bot = striker;
}

void StrikerCover::UnOccupy() {
    IsOccupied = false;
    Bot = nullptr;
}

void StrikerCover::UpdateDistStat(bool normalDist, bool engageDist, float dist2PlayerSQR) {
    IsNormalDistCover = normalDist;
    IsEngagedDistCover = engageDist;
    Dist2PlayerSQR = dist2PlayerSQR;
    // Normal is tested first because such a cover is within engage distance too. There is no
    // material until the marker has been shown once.
    if (MyMat) MyMat->Tint = normalDist ? kNormalColor : engageDist ? kEngageColor : kOtherColor;
}

void StrikerCover::SetDebugMode(bool shown) {
    if (shown && !MyMat) {
        MyMat = Material::Overlay(kOtherColor);
        Owner().Add<MeshRenderer>(MakeBoxMesh(kMarkerSize), MyMat);
    }
    if (MyMat) Owner().Get<MeshRenderer>()->SetEnabled(shown);
}

} // namespace redoubt
