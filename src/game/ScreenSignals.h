#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace redoubt {

/// What the player operations want of the screens. The application connects each to the screen manager.
struct ScreenSignals {
    Signal<const std::string&, float> ShowToast; ///< The text, and its seconds on screen.
    Signal<> ShowNoConnection;                   ///< A request that the player waits on has failed.
    Signal<> GoBack;

    Signal<> MoneyChanged;
    Signal<> GoldChanged;
    Signal<> XpChanged;     ///< To be shown with the gain effect.
    Signal<> TrophyChanged; ///< To be shown with the gain effect.
    Signal<> NameChanged;

    Signal<int> WeaponAmmoRewarded;    ///< The rounds that a video earned.
    Signal<int> EquipmentAmmoRewarded; ///< The charges that a video earned.

    Signal<> SearchFailed;           ///< The server did not answer a search for an opponent.
    Signal<> OpponentChosen;         ///< `GameManager::Opponent` is ready for the opponent base section.
    Signal<> TutorialOpponentChosen; ///< Follows `OpponentChosen` when the tutorial waits to show its next step.

    Signal<const std::string&> ChallengeFinished; ///< The data string of the popup that congratulates the player.
};

} // namespace redoubt
