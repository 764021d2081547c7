#pragma once

namespace redoubt {

/// A world's time in seconds. It moves only between frames, by the step that the driver gives.
struct Clock {
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long in game time, which caps the fixed steps of one frame.
    static constexpr float kLongestFrame = 0.1f;

    /// Game seconds per real second; 0 stops game time.
    float Scale = 1;
    /// Something outside the game covers it, and game time stands still whatever the scale.
    bool Suspended = false;
    /// Game time since the world began, and its last step (kFixedStep during a fixed step).
    float Now = 0, Delta = 0;
    /// The same without the scale.
    float RealNow = 0, RealDelta = 0;
    /// How far game time has come from the last fixed step toward the next, 0..1.
    float FixedBlend = 0;
    long Frame = 0;
    /// `Now` and `RealNow` in double precision.
    double Exact = 0, RealExact = 0;
    /// The device's calendar when the world began, in seconds since 1970 UTC. Tests move it to let days pass.
    double CalendarAtStart = 0;

    /// The device's calendar now, in seconds since 1970 UTC.
    double Calendar() const { return CalendarAtStart + RealExact; }
};

} // namespace redoubt
