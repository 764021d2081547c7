#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Color.h"

namespace redoubt {

/// A value over time through keys in rising time order. With no keys it is 0.
class Curve {
public:
    struct Key {
        float Time, Value;
    };
    /// What lies outside the keys.
    enum class Wrap { Clamp, Loop, PingPong };
    /// What lies between two keys. Smooth has no corners, never overshoots a key, and starts and ends level.
    enum class Shape { Linear, Smooth };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    Curve(std::vector<Key> keys, Shape shape, Wrap wrap = Wrap::Clamp)
        : keys_(std::move(keys)), shape_(shape), wrap_(wrap) {}

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    float Wrapped(float time) const;
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys_;
    Shape shape_ = Shape::Linear;
    Wrap wrap_ = Wrap::Clamp;
};

/// A colour over time through keys in rising time order, held at both ends. With no keys it is white.
struct Gradient {
    struct Key {
        float Time;
        Color Value;
    };
    std::vector<Key> Keys;

    Color Evaluate(float time) const;
};

} // namespace redoubt
