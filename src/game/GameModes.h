#pragma once

namespace redoubt {

/// The phase of play.
enum class GameMODE { Build, PrepareStrike, Strike, FinishedStrike, Reply };

/// The section to open once the home base has loaded.
enum class MAINBASE_MODE { Home, AttackInit, AttackSearch };

/// A `Tutorial` search is free and always finds the tutorial base. The other two search alike.
enum class ATTACK_MODE { Opponent, Self, Tutorial };

} // namespace redoubt
