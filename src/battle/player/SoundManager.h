#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace redoubt {

class AudioSource;

/// Thins out gunfire: of the shots offered within one short interval, only the loudest is heard.
class SoundManager final : public Component {
public:
    /// `distance` is squared; the player's own gun offers 0.
    void AddShootSound(const AudioClip& clip, float distance);
    /// Takes the place of whatever is pending.
    void AddRiochetSound(const AudioClip& clip, float volume);

    void OnCreate() override;
    void FixedUpdate() override;

    /// Volume over the squared distance as a fraction of `MaxSQRDistance`.
    Curve DistanceCurve{{0, 1}, {0.002f, 0.6f}, {0.04f, 0.42f}, {0.25f, 0.25f}, {1, 0.1f}};
    float MaxSQRDistance = 80 * 80;
    /// Seconds, on average.
    float MinInterval = 0.05f;

    /// The pending sound.
    std::optional<AudioClip> ShootClip;
    float ShootVol = 0;

private:
    std::vector<AudioSource*> AudioSources;
    float Timer = 0;
};

} // namespace redoubt
