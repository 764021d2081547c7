/*
 * Plays one flash with sparks flying outwards, timed in real time. Switching the object on runs
 * OnEnable, which restarts the clock. Update then moves everything by the elapsed share of the
 * duration and switches the object off at the end, ready for the next use.
 */
#include "ui/elements/Burst.h"

#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {

Object& Burst::Build(Widget& parent, std::string name, Anchors edges, Tone tone, float seconds) {
    constexpr int kSparks = 12;
    Widget& box = kit::Group(parent, std::move(name), edges);
    SetShown(box, false);
    auto& burst = box.Owner().Add<Burst>();
    burst.box_ = box;
    // Update divides by this, so it must be positive.
    burst.seconds_ = seconds;
    burst.flash_ = kit::Picture(box, "Flash", {}, "glow", tone);
    for (int i = 0; i < kSparks; ++i) {
        const Anchors spark{{0.42f, 0}, {0.42f, 0}, {0.58f, 0}, {0.58f, 0}};
        burst.sparks_.emplace_back(kit::Picture(box, "Spark", spark, "sparkle", tone));
    }
    return box.Owner();
}

void Burst::OnEnable() {
    startedAt_ = Time().RealNow;
    // Keeps the box invisible until Update has placed the sparks for the new run.
    box_->Alpha = 0;
}

void Burst::Update() {
    const float t = (Time().RealNow - startedAt_) / seconds_;
    if (t >= 1) return SetShown(*this, false);

    // Fast at first, then slowing: halfway through the time the sparks have covered 0.75 of their
    // way.
    const float spread = 1 - (1 - t) * (1 - t);
    box_->Alpha = 1 - t * t;
    flash_->Alpha = 1 - spread;
    for (std::size_t i = 0; i < sparks_.size(); ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sparks_.size());
        // Alternate sparks stop short, which makes two rings. In a box 560 wide, even ones reach
        // 280 units from the centre and odd ones about 185.
        const float reach = i % 2 == 0 ? 0.5f : 0.33f;
        SetShift(*sparks_[i], Vec2{std::cos(angle), std::sin(angle)} * box_->Size() * reach * spread);
        SetScale(*sparks_[i], 1 - t / 2);
    }
}

} // namespace redoubt
