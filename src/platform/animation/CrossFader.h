#pragma once

#include <vector>

#include "platform/animation/Pose.h"

namespace redoubt {

/// Things that play on top of one another, each fading in over those before it. One that is hidden is dropped.
template <class Playing>
class CrossFader {
public:
    struct Entry {
        Playing What;
        /// How far it has faded in, 0..1, and how long that takes.
        float Amount, Seconds;
    };

    bool IsEmpty() const { return entries_.empty(); }
    const Playing& Newest() const { return entries_.back().What; }
    /// Oldest first.
    std::vector<Entry>& Entries() { return entries_; }
    void Clear() { entries_.clear(); }

    void FadeIn(Playing playing, float seconds) {
        entries_.push_back({std::move(playing), 0, seconds});
        Advance(0);
    }

    void Advance(float dt) {
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& entry = entries_[i];
            entry.Amount = entry.Seconds > 0 ? Clamp01(entry.Amount + dt / entry.Seconds) : 1;
            if (entry.Amount < 1) continue;
            entries_.erase(entries_.begin(), entries_.begin() + i);
            return;
        }
    }

    /// Lays the mix over `pose`. `layOver(playing, pose)` does so for one entry.
    template <class LayOver>
    void Mix(Pose& pose, LayOver layOver) {
        // Blending fully in would copy what the one entry lays over a copy of `pose` back into it.
        if (entries_.size() == 1 && Ease(entries_.front().Amount) >= 1) return layOver(entries_.front().What, pose);
        below_ = pose;
        for (const Entry& entry : entries_) {
            single_ = below_;
            layOver(entry.What, single_);
            Blend(pose, single_, Ease(entry.Amount));
        }
    }

private:
    std::vector<Entry> entries_;
    Pose below_, single_;
};

} // namespace redoubt
