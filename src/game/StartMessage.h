#pragma once

namespace redoubt {

/// The native dialogs of start-up. Nothing waits for the player's answer.
class StartMessage {
public:
    enum class START_MSG { ForceUpgrade, OptionalUpgrade, Locked };

    static void Show(START_MSG msg);
    /// The game cannot start; the dialog's button ends it.
    static void ShowUnexpectedError();
};

} // namespace redoubt
