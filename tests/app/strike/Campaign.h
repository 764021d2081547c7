#pragma once

#include <gtest/gtest.h>

#include "battle/hud/WidgetStrike.h"
#include "game/GameManager.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"
#include "ui/GUIManager.h"

namespace redoubt {

/// A new player at home, with the steps that lead into the first mission.
class Campaign : public testing::Test {
protected:
    Campaign() { game.UntilSection("Home"); }

    void Play(const std::string& script) { RunScript(game, script); }
    void OpenPreview() {
        if (GUIManager::IsIn(SECTION::Home)) Play("tap btnAttack");
        Play("until section AttackInit\ntap Mission0\ntap btnStartOperation\nuntil section OppBase");
    }
    /// From the preview to the battle screen, before the clock runs.
    void Land() { Play("tap 0.75 0.15\nwait 0.5\ntap OppBase/btnAttack\nuntil section Strike"); }
    void BeginMission() {
        OpenPreview();
        Land();
        Play("until mode Strike");
    }

    static WidgetStrike& Hud() { return *GUIManager::Me->StrikeHUD; }

    PlayedGame game;
};

} // namespace redoubt
