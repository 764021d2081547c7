/*
 * Plays named clips through a cross-fader. CrossFade chooses the newest clip, and Advance moves
 * the clips in the fade, mixes them into a fresh pose and applies it to the rig. The playback
 * states run parallel to the clip set, so one index serves both.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/animation/Animations.h"
#include "platform/scene/World.h"

namespace redoubt {

Animation::Animation(ClipSetPtr clips) : Animated(std::move(clips)), states_(Clips().Clips.size()) {}

bool Animation::HasRunOut(size_t clip) const {
    const Playback& state = states_[clip];
    if (Clips().Clips[clip].Loops) return false;
    // A clip at speed 0 never runs out.
    return (state.Speed > 0 && state.NormalizedTime >= 1) || (state.Speed < 0 && state.NormalizedTime <= 0);
}

void Animation::CrossFade(std::string_view clip, float seconds) {
    const size_t index = IndexOf(clip);
    // A clip played backwards starts again from its end.
    if (HasRunOut(index)) states_[index].NormalizedTime = states_[index].Speed > 0 ? 0 : 1;
    // Asking again for the newest clip does not restart its fade, unless the fade is 0 seconds.
    if (playing_.IsEmpty() || playing_.Newest() != index || seconds <= 0) playing_.FadeIn(index, seconds);
}

bool Animation::IsPlaying(std::string_view clip) const {
    const size_t index = IndexOf(clip);
    return !playing_.IsEmpty() && playing_.Newest() == index && !HasRunOut(index);
}

void Animation::Advance(float dt) {
    if (playing_.IsEmpty()) return;
    playing_.Advance(dt);
    for (size_t index = 0; index < states_.size(); ++index) {
        if (std::ranges::none_of(playing_.Entries(), [&](const auto& entry) { return entry.What == index; })) continue;
        const Clip& clip = Clips().Clips[index];
        float& time = states_[index].NormalizedTime;
        // Time is a share of the clip: 0.5 seconds of a 2-second clip add 0.25.
        time += dt * states_[index].Speed / clip.Length;
        time = clip.Loops ? Repeat(time, 1) : Clamp01(time);
    }
    Pose& pose = FreshPose();
    playing_.Mix(
        pose, [&](size_t index, Pose& single) { Clips().Clips[index].LayOver(single, states_[index].NormalizedTime); });
    GetRig().Apply(pose);
}

Animation& AddAnimation(Object& object, const std::string& clipSet) {
    return object.Add<Animation>(object.GetWorld().Get<Animations>().GetClips(clipSet));
}

} // namespace redoubt
