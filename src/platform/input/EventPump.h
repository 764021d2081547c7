#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace redoubt {

class Input;

/// Carries the window system's events to Input, and Input's wishes (capture, keyboard) back.
class EventPump {
public:
    /// `screenSize` is the size that the game draws at, in pixels, which need not be the window's.
    /// Does nothing while there is no window system.
    void Pump(Input& input, Vec2 screenSize);

private:
    void Translate(const SDL_Event& event, Input& input, Vec2 screenSize);
    void TranslateFinger(const SDL_Event& event, Input& input, Vec2 screenSize);

    /// The system's id of the finger that holds each of our small ids.
    struct Finger {
        std::int64_t SystemId;
        int Id;
    };
    std::vector<Finger> fingers_;
    bool captured_ = false;
};

} // namespace redoubt
