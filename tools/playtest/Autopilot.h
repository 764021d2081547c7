#pragma once

#include <optional>

#include "playtest/Thumbs.h"

namespace redoubt {

class DefendTower;
class World;

/// Plays the running strike through touches alone: it kills the defenders, and then sees to the bomb and the safe.
/// It reads the world and the navigation mesh, and writes nothing.
class Autopilot {
public:
    /// Waits for the strike to begin, and plays until it ends or for that many seconds.
    static void Fight(PlayedGame& game, float seconds = kInfinity);

private:
    /// Something that a shot from here would hit.
    struct Mark {
        Vec3 Point;
        /// A body, and not the shield before it.
        bool IsExposed;
        float Distance;
    };

    explicit Autopilot(PlayedGame& game);

    void Think();
    std::optional<Mark> BestMark() const;
    std::optional<Mark> MarkOn(const DefendTower& tower) const;
    void WorkTrigger(bool wanted);
    void TendGun(bool inDanger);
    /// The way to the next job, level and of length 1; zero on arrival.
    Vec3 Heading();
    void Walk(Vec3 heading);

    World& world_;
    Thumbs thumbs_;
    /// Since when each of these has been going on, in game time.
    float aimingSince_ = 0, tappedAt_ = 0, stuckSince_ = 0;
    Vec3 lastPlace_{0};
};

} // namespace redoubt
