/*
 * Evaluates curves and gradients by binary search for the first key after the time, then by
 * blending the two keys around it. Times outside the keys take the nearest end value, though a
 * curve may first wrap the time back into its range.
 */
#include "platform/core/Curve.h"

#include <algorithm>

namespace redoubt {

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    time = Wrapped(time);
    // Finds a key strictly later than `time`, so below `from.Time <= time < to.Time` holds and the
    // stretch never has zero length, even with two keys at one time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::Time);
    if (next == keys_.begin()) return keys_.front().Value;
    if (next == keys_.end()) return keys_.back().Value;

    const std::size_t index = next - keys_.begin();
    const Key from = keys_[index - 1], to = keys_[index];
    const float t = InverseLerp(from.Time, to.Time, time);
    if (shape_ == Shape::Linear) return Lerp(from.Value, to.Value, t);
    // The bend is 0 at both keys, so their values are kept. Halfway between slopes 2 and 0 it is
    // 0.25 * (0.5 * 2 - 0) = 0.25, before scaling by the stretch's duration.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
    return Lerp(from.Value, to.Value, Ease(t)) + bend * (to.Time - from.Time);
}

float Curve::Wrapped(float time) const {
    const float start = keys_.front().Time, length = keys_.back().Time - start;
    if (wrap_ == Wrap::Clamp) return time;
    return start + (wrap_ == Wrap::Loop ? Repeat(time - start, length) : PingPong(time - start, length));
}

// Slopes of 1 before and 3 after a key give 2 * 1 * 3 / (1 + 3) = 1.5. Opposite signs give 0,
// which keeps a peak level at its key.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == keys_.size()) return 0;
    const auto slope = [](Key a, Key b) { return b.Time > a.Time ? (b.Value - a.Value) / (b.Time - a.Time) : 0; };
    const float before = slope(keys_[index - 1], keys_[index]), after = slope(keys_[index], keys_[index + 1]);
    // The harmonic mean keeps each stretch monotonic.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    const Key& from = *(next - 1);
    return Lerp(from.Value, next->Value, InverseLerp(from.Time, next->Time, time));
}

} // namespace redoubt
