/*
 * Adds the look axes to a target yaw and pitch, and turns the owner part of the way toward them
 * each frame. For half a second after a strike starts, input is thrown away and the bearing of a
 * given point becomes the target instead.
 */
#include "battle/player/motion/SmoothMouseLook.h"

#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/InputControl.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

constexpr float kInitialAimSeconds = 0.5f;
constexpr float kSmoothingRate = 60;

} // namespace

void SmoothMouseLook::JustStartingTheBattle(Vec3 targetPos) {
    StartTime = Time().Now;
    TargetPos = targetPos;
    SetEnabled(true);
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return Clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::Update() {
    if (Time().Scale <= 0) return;
    InputControl& input = *PlayerAssets::Me->InputComponent;
    // The view holds still while the strike settles, then swings to the tower in the smoothing below.
    if (Time().Now < StartTime + kInitialAimSeconds) {
        input.lookX = input.lookY = 0;
        rotationX = YawOf(TargetPos - Owner().Position());
        rotationY = 0;
        return;
    }

    rotationX = ClampAngle(rotationX + input.lookX * sensitivityAmt, minimumX, maximumX);
    rotationY = ClampAngle(rotationY + input.lookY * sensitivityAmt, minimumY, maximumY);

    // Real time keeps the turn independent of the time scale. With smoothSpeed at 0.35, a frame of
    // 1/60 s covers 0.35 of the remaining turn.
    const float share = smoothSpeed * kSmoothingRate * Time().RealDelta;
    const Vec3 angles = EulerAngles(Slerp(Owner().Rotation(), Euler(-rotationY, rotationX, 0), share));
    // A Slerp between two level rotations can pass through some roll, so the rotation is rebuilt
    // without it.
    Owner().SetRotation(Euler(angles.x, angles.y, 0));
}

} // namespace redoubt
