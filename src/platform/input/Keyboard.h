#pragma once

#include "platform/input/InputEvent.h"

#include <bitset>

namespace redoubt {

/// The keys and mouse buttons in one frame. A press shorter than a frame counts as held for that frame.
class Keyboard {
public:
    bool Held(Key key) const { return held_[Index(key)] || Pressed(key); }
    bool Pressed(Key key) const { return pressed_[Index(key)]; }

    void BeginFrame() { pressed_.reset(); }
    void Press(Key key) {
        if (!held_[Index(key)]) pressed_.set(Index(key));
        held_.set(Index(key));
    }
    void Release(Key key) { held_.reset(Index(key)); }

private:
    static constexpr size_t Index(Key key) { return static_cast<size_t>(key); }

    std::bitset<static_cast<size_t>(Key::Count)> held_, pressed_;
};

} // namespace redoubt
