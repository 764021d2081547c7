#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animated.h"
#include "platform/animation/CrossFader.h"

namespace redoubt {

/// Plays clips by name. A clip that does not loop holds its last pose. An unknown name throws std::invalid_argument.
class Animation final : public Animated {
public:
    /// How one clip plays; it keeps these values between plays.
    struct Playback {
        /// Negative plays it backwards.
        float Speed = 1;
        /// 0 at the clip's start and 1 at its end.
        float NormalizedTime = 0;
    };

    explicit Animation(ClipSetPtr clips);

    bool Has(std::string_view clip) const { return Clips().Find(clip) != nullptr; }
    /// In seconds, at speed 1.
    float Length(std::string_view clip) const { return Clips().Named(clip).Length; }
    Playback& State(std::string_view clip) { return states_[IndexOf(clip)]; }
    void Rewind(std::string_view clip) { State(clip).NormalizedTime = 0; }

    /// Goes on from the clip's time, or starts again when it has run out.
    void Play(std::string_view clip) { CrossFade(clip, 0); }
    void CrossFade(std::string_view clip, float seconds);
    /// The newest clip, and not run out.
    bool IsPlaying(std::string_view clip) const;

    void Advance(float dt) override;

private:
    size_t IndexOf(std::string_view clip) const { return &Clips().Named(clip) - Clips().Clips.data(); }
    bool HasRunOut(size_t clip) const;

    std::vector<Playback> states_;
    CrossFader<size_t> playing_;
};

/// Adds an Animation with the clips of `content/animations/NAME.json`.
Animation& AddAnimation(Object& object, const std::string& clipSet);

} // namespace redoubt
