/*
 * Runs the tower shop: it shows one kind at a time as a turning figure with its values, and buys
 * it. SetData builds cards and figure on the first opening, then selects the kind that was chosen
 * last. Select changes the figure and redraws, and btnTowerBuy_Clicked checks limit, free slot and
 * money before Buy changes anything. The static tests need no open widget, so other screens can
 * ask them for notifications.
 */
#include "screens/base/WidgetTowersShowcase.h"

#include <algorithm>

#include "battle/base/DefendTower.h"
#include "battle/bots/BotDefenderShowcase.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"
#include "screens/base/GUIShowCaseDefenderScrollItem.h"
#include "screens/base/WidgetInventory.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/kit/ModelStage.h"

namespace redoubt {
namespace {

// A new tower starts at this level, so price, build time and bars are all read from its row.
constexpr int kFirstLevel = 1;
/// One scale for all kinds, so that their bars can be compared.
constexpr TowerStats::Scale kBars{.MaxPower = 18, .MaxAccuracy = 100, .MaxHealth = 16000};
// The same box is used for every kind, so the stage gets equal bounds whichever figure is shown.
const MeshBounds kFigureBounds{{-0.6f, -0.14f, -0.6f}, {0.6f, 1.85f, 0.6f}};

bool IsAtLimit(ClientTowerID kind) {
    return CommonDB::TowerCount(GameManager::Client, kind) >= CommonDB::MaxTowerCnt(GameManager::Client, kind);
}

int PriceOf(ClientTowerID kind) {
    return CommonDB::Tower(kind).UpCosts[kFirstLevel];
}

} // namespace

bool WidgetTowersShowcase::IsLocked(ClientTowerID kind) {
    return CommonDB::PlayerLevel(GameManager::Client) < CommonDB::Tower(kind).UnlockLevel;
}

bool WidgetTowersShowcase::CanRecruit(ClientTowerID kind) {
    return !IsLocked(kind) && !IsAtLimit(kind) && spending::CanAfford(Currency::Money, PriceOf(kind));
}

int WidgetTowersShowcase::Notifications() {
    int count = 0;
    // Kinds count from 1, so the loop includes Count(). Each true adds 1: with three kinds
    // unlocked, below their limit and affordable, the result is 3.
    for (int kind = 1; kind <= CommonDB::Towers.Count(); ++kind) count += CanRecruit(static_cast<ClientTowerID>(kind));
    return count;
}

void WidgetTowersShowcase::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    if (ScrollItems.empty()) BuildItems();
    // The figure has to exist before Select, which uses it without a test.
    if (!DefenderSkins) BuildFigure();
    Scrolview->ResetPosition();
    Select(CurrentTowerID);
}

void WidgetTowersShowcase::Select(ClientTowerID kind) {
    CurrentTowerID = kind;
    DefenderSkins->SetTowerID(kind);
    stage_->Exhibit(DefenderSkins->Owner(), kFigureBounds);
    UpdateGUIInfo();
}

void WidgetTowersShowcase::UpdateGUIInfo() {
    for (const auto& item : ScrollItems) item->UpgadteGUIInfo();
    const GameClient& client = GameManager::Client;
    const TowerData& row = CommonDB::Tower(CurrentTowerID);
    const bool locked = IsLocked(CurrentTowerID);
    lblName->Text = row.Name;
    lblOwned->Text = Format("{0} / {1}", CommonDB::TowerCount(client, CurrentTowerID),
                            CommonDB::MaxTowerCnt(client, CurrentTowerID));
    lblOwned->Tint = theme::ColorOf(IsAtLimit(CurrentTowerID) ? Tone::Enemy : Tone::Text);
    SetShown(*icnLock, locked);
    lblLock->Text = Format(GameDic::tr(Dic::level_needed), row.UnlockLevel);
    // Only the lock disables the button. At the limit or without enough money it stays clickable,
    // and the click gives the answer.
    btnBuy->Interactable = !locked;
    stats_.Show(row, kFirstLevel, kFirstLevel, kBars);
    lblTime->Text = GUIManager::TimeToString(row.UpDurs[kFirstLevel], GameDic::tr(Dic::instant));
    lblMoneyAmnt->SetPrice(Currency::Money, PriceOf(CurrentTowerID));
}

void WidgetTowersShowcase::btnTowerBuy_Clicked() {
    const auto& towers = GameManager::Client.towers_data;
    // A slot with the kind None is free, and the first one is taken. Having no free slot is
    // answered with the same message as the limit for the kind.
    const auto slot = std::ranges::find(towers, ClientTowerID::None, &ClientTower::ID);
    if (IsAtLimit(CurrentTowerID) || slot == towers.end())
        GUIManager::ShowToast(Format(GameDic::tr(Dic::max_tower_limit), CommonDB::Tower(CurrentTowerID).Name));
    else if (spending::CheckBalance(Currency::Money, PriceOf(CurrentTowerID)))
        Buy(static_cast<int>(slot - towers.begin()));
    GUIManager::UpdateGUIMoney();
    GUIManager::UpdateGUIXP(true);
}

void WidgetTowersShowcase::Buy(int slot) {
    PacketManager::TowerBuy(CurrentTowerID);
    System<Audio>().Play(AudioClip{"purchase"}, GameManager::Me->GUIVolume);
    // The order matters: the purchase goes first, then the layout opens, and only then is the
    // tower in the slot loaded, so that it is set up from the bought data in build mode.
    GUIManager::GoToSection(SECTION::EditLayout);
    DefendTower& tower = *GameManager::DefendTowers[slot];
    tower.LoadDataFromServer(GameMODE::Build);
    tower.MoveOutOfInventory();
    // Comes after the tower has left the inventory, so that it is not counted as stored. Refresh
    // alone leaves the strip shown or hidden as it was.
    GUIManager::Me->Inventory->Refresh();
}

} // namespace redoubt
