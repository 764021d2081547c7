#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace redoubt {

class AudioSource;

/// The sound of the player's steps, by what the ground is made of.
class Footsteps final : public Component {
public:
    void FootstepSfx();

    void OnFirstFrame() override;

    /// Each has several takes.
    AudioClip dirtSteps{"step_dirt"}, stoneSteps{"step_stone"}, snowSteps{"step_snow"};
    float dirtStepVol = 0.7f;
    /// That of the last step.
    AudioClip footStepClip;

private:
    const AudioClip& ClipUnderfoot() const;

    Ref<AudioSource> aSource;
};

} // namespace redoubt
