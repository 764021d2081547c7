#pragma once

#include <optional>

#include "playtest/Thumbs.h"

namespace redoubt {

class DefendTower;
class World;

/// How well the autopilot shoots.
struct Skill {
    /// Degrees a second, and the seconds from having a target in the sights to firing.
    float TurnSpeed, Reaction;
    /// Degrees by which the aim wanders round the target, while the trigger stays pulled.
    float Wobble;
};

inline constexpr Skill kExpert{.TurnSpeed = 240, .Reaction = 0.2f, .Wobble = 0};
/// A stand-in for an ordinary player: a guess, not taken from people.
inline constexpr Skill kCasual{.TurnSpeed = 120, .Reaction = 0.6f, .Wobble = 1.5f};

/// Plays the running strike through touches alone: it kills the defenders, and then sees to the bomb and the safe.
/// It reads the world and the navigation mesh, and writes nothing.
class Autopilot {
public:
    /// Waits for the strike to begin, and plays until it ends or for that many seconds.
    static void Fight(PlayedGame& game, float seconds = kInfinity, Skill skill = kExpert);

private:
    /// Something that a shot from here would hit.
    struct Mark {
        Vec3 Point;
        /// A body, and not the shield before it.
        bool IsExposed;
        float Distance;
    };

    Autopilot(PlayedGame& game, Skill skill);

    void Think();
    std::optional<Mark> BestMark() const;
    std::optional<Mark> MarkOn(const DefendTower& tower) const;
    Vec3 Wobbled(const Mark& mark) const;
    bool SeemsOnTarget(const Mark& mark) const;
    void WorkTrigger(bool wanted);
    void TendGun(bool inDanger);
    /// The way to the next job, level and of length 1; zero on arrival.
    Vec3 Heading();
    void Walk(Vec3 heading);

    World& world_;
    Thumbs thumbs_;
    Skill skill_;
    /// Since when each of these has been going on, in game time.
    float aimingSince_ = 0, tappedAt_ = 0, stuckSince_ = 0;
    Vec3 lastPlace_{0};
};

} // namespace redoubt
