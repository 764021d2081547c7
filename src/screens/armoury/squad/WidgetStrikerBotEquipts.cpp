/*
 * Shows one striker and routes the clicks on it. UpdateGUIInfo reads the index from the screen's
 * data, then redraws the tiles and the footer from the striker's record, whose Condition tells
 * locked, ready, healing and upgrading apart. The track buttons meet in AskForNextLevel, which
 * answers with a toast, an offer to hurry or the upgrade popup.
 */
#include "screens/armoury/squad/WidgetStrikerBotEquipts.h"

#include "battle/hangar/SouleBot.h"
#include "battle/hangar/SouleManager.h"
#include "battle/hangar/StrikerTracks.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/elements/Decorations.h"

namespace redoubt {

using enum ClientItemCondition;

void WidgetStrikerBotEquipts::UpdateGUIInfo() {
    // Without data there is no index to read, so BotID and the labels stay as they are.
    if (!DataWasSet) return;
    BotID = DataNumber(0);
    const ClientStriker& record = StrikerRecord(BotID);
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    const bool locked = record.Condition == Locked;
    lblBotName->Text = row.BotName;
    lblLockLevel->Text = Format(GameDic::tr(Dic::level_needed), row.UnlockLevel);
    SetShown(*ObjLock, locked);
    // Rank 0 on an unlocked striker means that it is not yet recruited.
    SetShown(*btnBuy, !locked && record.RankLvl <= 0);
    ShowTracks(record);
    ShowFooter(record);
}

void WidgetStrikerBotEquipts::ShowTracks(const ClientStriker& record) {
    const bool locked = record.Condition == Locked, recruited = !locked && record.RankLvl > 0;
    // One effect serves the three tiles. It is hidden on each pass and comes back only for a track
    // that is being upgraded, so it goes away when the wait ends.
    SetShown(*upgradeEffect, false);
    for (const StrikerTrack& track : kStrikerTracks) {
        const TrackTile& tile = tracks_[static_cast<int>(track.Id)];
        const int level = record.*track.Level;
        const bool upgrading = record.Condition == track.Upgrading;
        tile.Tile->Interactable = recruited;
        // The rank tile gives way to the recruit button or the lock until the striker is
        // recruited. The other two stay visible but don't respond.
        SetShown(*tile.Tile, recruited || track.Id != BotUpgradeID::Rank);
        tile.Picture->SpriteName = track.Picture(CommonDB::StrikerBots[BotID], level);
        tile.Level->Text = std::to_string(level);
        SetShown(*tile.LevelMark, !locked && level > 0 && !upgrading);
        if (!upgrading) continue;
        upgradeEffect->Owner().Get<Widget>()->Edges = tile.Tile->Edges;
        SetShown(*upgradeEffect, true);
    }
}

void WidgetStrikerBotEquipts::ShowFooter(const ClientStriker& record) {
    const bool waiting = record.Condition == Healing || TrackInProgress(record.Condition);
    SetShown(*description_, !waiting);
    SetShown(*btnHurray, waiting);
    SetShown(*lblTimeLeft, waiting);
    if (waiting) {
        // LastTime is when the wait ends: with 1000 there and a clock at 940, 60 is left.
        lblTimeLeft->Text = GUIManager::TimeToString(record.LastTime - GameManager::CurrentTimeRough());
        lblUpgradeGoldAmount->Set(spending::HurryPrice(record.LastTime));
    } else if (const SouleBot* figure = SouleManager::FigureOf(BotID)) {
        // Without a figure for this striker the texts keep what they last held.
        lblSpecialAbility->Text = figure->SpecialAbility;
        lblDescription1->Text = figure->Description1;
        lblDescription2->Text = figure->Description2;
    }
}

void WidgetStrikerBotEquipts::AskForNextLevel(BotUpgradeID upgradeId) {
    const StrikerTrack& track = TrackOf(upgradeId);
    const ClientStriker& record = StrikerRecord(BotID);
    const Table<int>& playerLevels = CommonDB::StrikerBots[BotID].UpgradePlayerLevel;
    // Level 2 asks for entry 3. The sum is made in 64 bits, so it cannot overflow an int.
    const std::int64_t next = record.*track.Level + 1LL;
    if (record.Condition == Healing)
        GUIManager::ShowToast(GameDic::tr(Dic::health_mustbe_restored));
    else if (record.Condition == track.Upgrading)
        btnHurry_Clicked();
    else if (record.Condition == Ready && spending::CheckLevels(next >= playerLevels.Count(), playerLevels[next]))
        GUIManager::ShowPopup(POPUP::StrikerBotUpgrade, Format("{0}#{1}", BotID, track.Name));
    UpdateGUIInfo();
}

void WidgetStrikerBotEquipts::btnHurry_Clicked() {
    const ClientStriker& record = StrikerRecord(BotID);
    if (const StrikerTrack* track = TrackInProgress(record.Condition))
        spending::AskToHurry(track->HurryTitle, track->HurryContent, record.LastTime, "StrikerBotHurry", BotID);
    else if (record.Condition == Healing)
        spending::AskToHurry(Dic::hurry_health_title, Dic::hurry_health_content, record.LastTime, "StrikerBotHurry",
                             BotID);
    // Another screen may call this while this one is inactive. A refresh would then be wasted, and
    // could also set BotID back to the index in this screen's own data.
    if (Owner().IsActive()) UpdateGUIInfo();
}

void WidgetStrikerBotEquipts::btnShowBotInfo_Clicked() {
    GUIManager::ShowPopup(POPUP::StrikerBotInfo, Format("{0}#{1}", BotID, lblBotName->Text));
}

} // namespace redoubt
