/*
 * Registers the screens of an attack, from the choice of a target to the result, and connects the
 * signals that run between them. The search screen listens to the packet manager, the target
 * screen passes hurry requests to the bots' equipment screen, and the end screen tells Home
 * whether the weekly competition's level has changed.
 */
#include "app/interface/Interface.h"
#include "battle/flow/WidgetAttack.h"
#include "battle/flow/WidgetAttackSearch.h"
#include "battle/flow/WidgetOpponentBase.h"
#include "battle/flow/WidgetSinglePlayerInfo.h"
#include "battle/flow/WidgetStrikeBegin.h"
#include "battle/flow/WidgetStrikeEnded.h"
#include "battle/flow/WidgetSureToAttack.h"
#include "battle/hud/WidgetStrike.h"
#include "game/PacketManager.h"
#include "screens/armoury/squad/WidgetStrikerBotEquipts.h"
#include "screens/home/WidgetHome.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddStrikeScreens(GUIManager& gui) {
    gui.AddSection<WidgetAttack>({SECTION::AttackInit, "Attack", SECTION::Home});
    gui.SinglePlayerMissionInfo = gui.AddSubSection<WidgetSinglePlayerInfo>(SUBSECTION::SinglePlayer);

    auto& search = gui.AddSection<WidgetAttackSearch>({SECTION::AttackSearch});
    // The packet manager must exist before the interface is built, because its signals are
    // connected here.
    PacketManager::Me->Screens.OpponentChosen.Connect(search, &WidgetAttackSearch::ShowOpponent);
    PacketManager::Me->Screens.SearchFailed.Connect(search, &WidgetAttackSearch::ShowFailure);

    gui.OpponentBase = gui.AddSection<WidgetOpponentBase>({SECTION::OppBase, "Target", SECTION::AttackInit});
    gui.OpponentBase->HurryWanted.Connect([&gui](int botId) {
        // The button's handler takes no argument, so the bot has to be chosen before the click is
        // simulated.
        gui.StrikerBotEquipts->BotID = botId;
        gui.StrikerBotEquipts->btnHurry_Clicked();
    });
    gui.AddPopup<WidgetSureToAttack>(POPUP::SureToAttack);

    // Fields are named so that those between the section and its data keep their defaults.
    gui.AddSection<WidgetStrikeBegin>({.Section = SECTION::StrikeBegin, .SerializedData = "AttackOpp"});
    gui.StrikeHUD = gui.AddSection<WidgetStrike>({SECTION::Strike});
    gui.AddSection<WidgetStrikeEnded>({SECTION::StrikeEnd}).Settled.Connect([&gui](const StrikeResult& result) {
        gui.wdgHome->WeekCompChangedLevel = result.Paid.WeekCompLevelChanged;
    });
}

} // namespace redoubt
