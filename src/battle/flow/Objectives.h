#pragma once

namespace redoubt {

/// What one of a strike's stars is won for.
struct Objective {
    const char* Name;
    const char* Icon;
    const char* English;
};

inline constexpr Objective kObjectives[] = {
    {"ObjectiveBomb", "icon strike Bomb", "Defuse the bomb"},
    {"ObjectiveSafe", "icon strike Safe", "Break the safe"},
    {"ObjectiveDefenders", "icon strike Defenders", "Defeat every defender"},
};

} // namespace redoubt
