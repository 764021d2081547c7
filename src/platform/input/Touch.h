#pragma once

#include "platform/core/Math.h"

namespace redoubt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. It is listed from the frame it begins to the frame it ends, and those two always differ.
struct Touch {
    int FingerId = -1;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0}; ///< Screen pixels from the bottom left. A held finger may leave the screen.
    Vec2 Delta{0};    ///< Pixels moved since the previous frame; zero in the frame it begins.

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// Real and injected fingers count up from 0; the ids from here on are the desktop driver's.
constexpr int kMouseFinger = 100;

} // namespace redoubt
