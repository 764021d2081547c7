/*
 * Fills the panel of the chosen mission and starts that mission. BuildLayout creates the widgets,
 * SetData refills them from the mission's number and the player's record, and Update passes the
 * panel's show progress on to the indicator that stands on the attack map. The start button turns
 * the embedded mission base into an opponent record, stores it in GameManager::Opponent and opens
 * the opponent's base.
 */
#include "battle/flow/WidgetSinglePlayerInfo.h"

#include "battle/flow/GUIMissionIcon.h"
#include "battle/flow/OpponentKind.h"
#include "battle/flow/WidgetAttack.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "foundation/Serialize.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIStars.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

using theme::kMargin;

constexpr float kPanelWidth = 292;

WidgetAttack& AttackMap() {
    return *GUIManager::FindSection<WidgetAttack>(SECTION::AttackInit);
}

/// Throws when the mission's file is missing or damaged.
GameClient LoadMission(int missionNo) {
    // The base is read into a local record, so a load that throws leaves GameManager::Opponent
    // untouched.
    GameClient base = GameManager::NewRecord();
    Serialize::LoadEmbedClientFromASCII(base, AttackMap().Missions.at(missionNo)->MissionData());
    const SinglePlayerData& mission = CommonDB::SinglePlayerMissions[missionNo];
    // A safe broken in an earlier run leaves the base without money. Otherwise the loot is divided
    // by the share: 1000 at a share of 0.25 gives 4000, and a quarter of that is the 1000 again.
    const bool wasRobbed =
        HasFlag(GameManager::Client.missions_data.at(missionNo).Flag, ClientSinglePlayerFlags::SafeBroken);
    // Set after the load, so that id, name and money replace whatever the mission's file held for
    // them.
    base.client_id = kMissionClientId;
    base.name = mission.MissionName;
    // A safe yields a share of its owner's money, and that share is to be the mission's loot.
    base.money = wasRobbed ? 0 : TruncateToInt(static_cast<float>(mission.MissionLoot) / CommonDB::LootPercent);
    return base;
}

} // namespace

void WidgetSinglePlayerInfo::BuildLayout() {
    // The indicator is a child of the map and not of this panel, so it has to be placed and
    // animated separately, in SetData and Update.
    MissionIndicator = GUIMissionIndicator::Build(*AttackMap().IranMap);

    Widget& right = kit::RightContainer(*this, kPanelWidth + kMargin);
    Sprite& panel = kit::Panel(right, "Mission", Anchors::At(spot::kBottomLeft, {kPanelWidth, 316}, {0, kMargin}));
    Stack rows(Stack::From::Top, 20, 6);
    lblOperationNo = kit::Text(panel, "lblOperationNo", rows.Next(22), {Type::Tag, Align::Center, Tone::Accent});
    lblOperationName = kit::Text(panel, "lblOperationName", rows.Next(36), {Type::Heading, Align::Center});
    Stars = GUIStars::Build(kit::Group(panel, "Row", rows.Next(68)), "Stars", Anchors::At(spot::kCenter, {180, 56}));
    Sprite& loot = kit::Panel(panel, "Loot", rows.Next(48), Surface::Inset);
    kit::Text(loot, "Caption", Anchors::Fill(16, 6, 128, 6), {Type::Body, Align::Start, Tone::Quiet}, "Loot");
    lblLootMoney =
        kit::AmountText(loot, "lblLootMoney", Anchors::Fill(116, 9, 16, 9), {Type::Value, Align::End}, "money").Value;
    kit::InReadingOrder(loot);

    // The start button and the locked text share this place, because SetData shows exactly one of
    // them.
    const Anchors foot = Anchors::BottomBand(72, 20, 20);
    btnStartOperation = kit::TextButton(panel, "btnStartOperation", foot, ButtonKind::Main, "START");
    btnStartOperation->Clicked.Connect(*this, &WidgetSinglePlayerInfo::btnStartMission_Clicked);
    lblLocked = kit::Paragraph(panel, "lblLocked", foot, {Type::Caption, Align::Center, Tone::Quiet},
                               "Win three stars in the mission before this one to unlock it.");
}

void WidgetSinglePlayerInfo::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    const GameClient& client = GameManager::Client;
    // The number counts from zero: the data "4#120#-35" shows "Mission 5" and shifts the indicator
    // to (120, -35).
    MissionNo = DataNumber(0);
    SetShift(*MissionIndicator, {ParseFloat(DataText(1)), ParseFloat(DataText(2))});
    lblOperationNo->Text = Format(GameDic::st("Mission {0}"), MissionNo + 1);
    lblOperationName->Text = CommonDB::SinglePlayerMissions[MissionNo].MissionName;
    Stars->SetStarCount(Funcs::SPStars(client, MissionNo));
    lblLootMoney->Text = Format("{0:N0}", Funcs::SPRemainingLoot(client, MissionNo));
    // A locked mission still shows its name, stars and loot; only the button gives way to the
    // text.
    const bool unlocked = Funcs::SPIsUnlocked(client, MissionNo);
    SetShown(*btnStartOperation, unlocked);
    SetShown(*lblLocked, !unlocked);
}

void WidgetSinglePlayerInfo::Update() {
    MenuWidget::Update();
    MissionIndicator->SetPercent(ShowPercent);
}

void WidgetSinglePlayerInfo::btnStartMission_Clicked() {
    try {
        // The assignment happens only when the load succeeds. After a runtime error the handler
        // returns from the catch block, so the section does not change either.
        GameManager::Opponent = LoadMission(MissionNo);
    } catch (const std::runtime_error& error) {
        Log::Error(Format("Mission {0}: {1}", MissionNo, error.what()));
        return GUIManager::ShowToast(GameDic::st("This mission's base could not be loaded."), 2);
    }
    GUIManager::GoToSection(SECTION::OppBase);
}

} // namespace redoubt
