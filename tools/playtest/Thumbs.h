#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace redoubt {

class PlayedGame;

/// Fingers on the battle screen: one on each pad, and one for the buttons. Each call acts on the next frame.
class Thumbs {
public:
    /// Lands on the pads, which takes a few frames.
    explicit Thumbs(PlayedGame& game);
    /// Lifts every finger.
    ~Thumbs();

    /// To the right and forward, each -1..1.
    void Walk(Vec2 axes);
    /// Drags so that the view turns this many degrees to the right and up.
    void Turn(Vec2 degrees);
    /// Drags toward the point by at most `maxDegrees`.
    void LookAt(Vec3 point, float maxDegrees = 360);
    /// Holds or lets go of the shoot button, if the screen shows one.
    void Trigger(bool pulled);
    bool IsPulling() const { return pulling_; }
    /// Taps a button without waiting for it; false when it cannot be reached.
    bool Tap(std::string_view button);

private:
    PlayedGame& game_;
    Vec2 stick_{0}, look_{0};
    bool pulling_ = false;
};

} // namespace redoubt
