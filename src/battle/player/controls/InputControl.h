#pragma once

#include "platform/scene/Component.h"

namespace redoubt {

/// What the player asks for in this frame of a strike. It reads the pads and decides when the gun fires; the battle
/// screen's buttons write the flags.
class InputControl final : public Component {
public:
    /// Drops every toggle and pending press.
    void Clear();

    void OnEnable() override { fireHold = false; }
    void Update() override;

    /// Seconds on a target before automatic fire begins.
    float AutoTrigDelay = 0.2f;

    bool fireHold = false;
    /// Toggles.
    bool crouchHold = false, zoomHold = false;
    /// Each stays set until its reader has acted on it.
    bool reloadPress = false, teamMovePress = false, selectNextPress = false;
    /// -1..1.
    float moveX = 0, moveY = 0;
    /// This frame's turn, before the look sensitivity.
    float lookX = 0, lookY = 0;

private:
    void ReadPads();
    void DecideFire();

    float AutoTrigTimer = 0;
};

} // namespace redoubt
