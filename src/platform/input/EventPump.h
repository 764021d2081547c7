#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace redoubt {

class Input;
class World;

/// Carries the window system's events to Input, and Input's wishes (capture, keyboard) back.
class EventPump {
public:
    explicit EventPump(World& world) : world_(world) {}

    /// Does nothing while there is no window system.
    void Pump();

private:
    void Translate(const SDL_Event& event, Input& input, Vec2 screenSize);
    void TranslateFinger(const SDL_Event& event, Input& input, Vec2 screenSize);

    /// The system's id of the finger that holds each of our small ids.
    struct Finger {
        std::int64_t SystemId;
        int Id;
    };

    World& world_;
    std::vector<Finger> fingers_;
    bool captured_ = false;
};

} // namespace redoubt
