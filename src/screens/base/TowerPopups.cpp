/*
 * Fills two popups about one tower, whose slot arrives as text in `SetData`. Both get the tower
 * through `PlayersTower`, so a finished upgrade counts before the level is read, and both draw
 * their bars with `TowerStats`. The upgrade popup also keeps the slot and the price from
 * `SetData`, which its button uses later to check the balance and send the request.
 */
#include "screens/base/TowerPopups.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"

namespace redoubt {

void WidgetTowerInfo::BuildLayout() {
    const kit::Dialog dialog = kit::Popup(*this, {720, 392});
    lblTitle = dialog.Title;
    kit::MainAction(dialog.Body, "btnOK", "OK").Clicked.Connect(*this, &MenuWidget::Hide);

    Widget& content = kit::Group(dialog.Body, "Content", Anchors::TopBand(180));
    Stack columns(Stack::From::Left, 0, 28);
    Sprite& frame = kit::Panel(content, "Frame", columns.Next(220), Surface::Raised);
    icnMain = kit::Picture(frame, "icnMain", Anchors::Fill(theme::kGap), "");
    Stack rows(Stack::From::Top);
    stats_.Build(kit::Group(content, "Stats", columns.Rest()), rows);
}

void WidgetTowerInfo::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    const ClientTower& tower = PlayersTower(DataNumber(0));
    const TowerData& row = CommonDB::Tower(tower.ID);
    lblTitle->Text = row.Name;
    icnMain->SpriteName = TowerPicture(tower.ID);
    // The same level is passed twice, so the rows show the present strength with no gain.
    stats_.Show(row, tower.Level, tower.Level);
}

void WidgetTowerUpgrade::BuildLayout() {
    dialog_.Build(*this, TowerStats::kCount);
    // Binds the address of `dialog_`, so the three stat rows are added to the dialog built just
    // above.
    stats_.Build(std::bind_front(&UpgradeDialog::AddStat, &dialog_));
    dialog_.btnUpgradeFinal->Clicked.Connect(*this, &WidgetTowerUpgrade::btnUpgradeFinal_Click);
}

void WidgetTowerUpgrade::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    TowerNo = DataNumber(0);
    const ClientTower& tower = PlayersTower(TowerNo);
    const TowerData& row = CommonDB::Tower(tower.ID);
    // Costs and durations are indexed by the level to be reached: a tower at level 3 pays
    // `UpCosts[4]`.
    const int next = tower.Level + 1;

    UpgradeCost = row.UpCosts[next];
    dialog_.lblTitle->Text = row.Name;
    dialog_.icnMain->SpriteName = TowerPicture(tower.ID);
    dialog_.lblDuration->Text = GUIManager::TimeToString(row.UpDurs[next], GameDic::tr(Dic::instant));
    dialog_.lblUpgrade->SetPrice(Currency::Money, UpgradeCost);
    stats_.Show(row, tower.Level, next);
}

void WidgetTowerUpgrade::btnUpgradeFinal_Click() {
    Hide();
    // The request goes out only when the balance check passes; `ShowOutcome` runs either way,
    // after the popup has hidden.
    if (spending::CheckBalance(Currency::Money, UpgradeCost)) {
        PacketManager::TowerUpgrade(TowerNo);
        System<Audio>().Play(AudioClip{"upgrade"}, GameManager::Me->GUIVolume);
    }
    spending::ShowOutcome();
}

} // namespace redoubt
