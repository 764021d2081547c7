/*
 * Makes the head's movement from two sine waves that run with the walk. Advance moves a wave on by
 * the walker's input, and each Update smooths the result into PlayerAssets as dampOriginX,
 * dampOriginY and bobAngles. Ironsights supplies the speeds and amounts, and the end of a vertical
 * cycle sounds a footstep.
 */
#include "battle/player/motion/HeadBob.h"

#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/motion/FPSRigidBodyWalker.h"
#include "battle/player/motion/Footsteps.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kCycle = 2 * kPi;
constexpr float kBreathSpeed = 1.25f, kBreathHeight = 0.015f;
constexpr float kSwaySeconds = 0.1f;

} // namespace

bool BobWave::Advance() {
    const FPSRigidBodyWalker& walker = *PlayerAssets::Me->FPSWalkerComponent;
    const Vec2 input = glm::abs(Vec2(walker.inputX, walker.inputY));
    // Starting over at 0 makes the sine exactly 0 at rest, which VerticalBob takes as the sign to
    // breathe.
    if (!walker.moving) timer = 0;
    waveslice = std::sin(timer);
    totalAxes = Clamp01(input.x + input.y);
    translateChange = waveslice * bobbingAmount * totalAxes;

    const float inputSpeed = std::max(input.x, input.y);
    timer += inputSpeed * bobbingSpeed * Time().Delta;
    if (timer <= kCycle) return false;
    // The remainder is kept, so the rhythm of the steps does not depend on the frame rate.
    timer -= kCycle;
    return true;
}

float BobWave::Offset() const {
    // Undoes the scale of 100 times the frame's time that Ironsights put into the amount: 0.03
    // comes back as 0.03 metres at the top of the wave. A frame time of 0 must be caught before
    // this, as both Updates do.
    return translateChange / Time().Delta * 0.01f;
}

void VerticalBob::Update() {
    const float dt = Time().Delta;
    if (dt <= 0) return;
    PlayerAssets& rig = *PlayerAssets::Me;
    const FPSRigidBodyWalker& walker = *rig.FPSWalkerComponent;
    if (Advance()) FootstepsComponent->FootstepSfx();

    // Half the speed of the steps, so the head leans to one side on one step and to the other on
    // the next.
    timerRoll = walker.moving ? Repeat(timerRoll + bobbingSpeed / 2 * dt, kCycle) : 0;
    const float wavesliceRoll = std::sin(timerRoll);
    const float translateChangePitch = waveslice * pitchingAmount * totalAxes;
    const float translateChangeYaw = wavesliceRoll * yawingAmount;
    const float translateChangeRoll = wavesliceRoll * rollingAmount * totalAxes;
    const Vec3 angles(translateChangePitch, translateChangeYaw, translateChangeRoll);
    rig.bobAngles = SmoothDamp(rig.bobAngles, angles, dampVelocity2, kSwaySeconds, dt);

    const float idleYBob = rig.FPSPlayerComponent->IsDead() ? 0 : std::sin(Time().Now * kBreathSpeed) * kBreathHeight;
    const float dampTo = walker.midPos + (waveslice == 0 ? idleYBob : Offset());
    // midPos jumps when the stance changes; this smoothing turns the jump into a crouching or
    // rising movement.
    rig.dampOriginY = SmoothDamp(rig.dampOriginY, dampTo, dampVelocity, walker.camDampSpeed, dt);
}

void HorizontalBob::Update() {
    if (Time().Delta <= 0) return;
    // The end of a cycle is ignored here, or steps would sound twice.
    Advance();
    float& dampOrg = PlayerAssets::Me->dampOriginX;
    dampOrg = SmoothDamp(dampOrg, Offset(), dampVelocity, kSwaySeconds, Time().Delta);
}

} // namespace redoubt
