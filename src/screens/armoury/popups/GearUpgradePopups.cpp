/*
 * Shows the price, the duration and the statistics of a gear's next level, and starts that upgrade
 * on a click. A subclass builds the shared dialog first and puts its own statistics into the box
 * that it gets back. SetData then fills both and keeps the gear and its cost, which the click goes
 * by.
 */
#include "screens/armoury/popups/GearUpgradePopups.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"

namespace redoubt {

Widget& GearUpgradePopup::BuildDialog() {
    dialog_.Build(*this, 3);
    dialog_.btnUpgradeFinal->Clicked.Connect(*this, &GearUpgradePopup::btnUpgradeFinal_Click);
    return *Owner().Child("Stats").Get<Widget>();
}

void GearUpgradePopup::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    gear_.Id = DataNumber(0);
    UpgradeCost = gear_.NextCost();
    dialog_.lblTitle->Text = DataText(1);
    dialog_.icnMain->SpriteName = gear_.Picture();
    dialog_.lblDuration->Text = GUIManager::TimeToString(gear_.NextDuration(), GameDic::tr(Dic::instant));
    dialog_.lblUpgrade->SetPrice(gear_.PaidIn(), UpgradeCost);
    // Passes the present level, which is 0 for gear not yet bought. The subclass picks the table
    // that `id` points into.
    ShowStats(gear_.Id, gear_.Record().Level);
}

void GearUpgradePopup::btnUpgradeFinal_Click() {
    Hide();
    if (spending::CheckBalance(gear_.PaidIn(), UpgradeCost)) {
        gear_.Upgrade();
        System<Audio>().Play(AudioClip{"upgrade"});
    }
    // Runs after a purchase and after a refused one alike.
    spending::ShowOutcome();
}

void WidgetWeaponUpgrade::BuildLayout() {
    stats_.Build(BuildDialog(), theme::kGap);
}

void WidgetWeaponUpgrade::ShowStats(int id, int level) {
    stats_.ShowGain(CommonDB::Weapons[id], level);
}

void WidgetEquiptUpgrade::BuildLayout() {
    stats_.Build(BuildDialog(), theme::kGap);
}

void WidgetEquiptUpgrade::ShowStats(int id, int level) {
    stats_.ShowGain(CommonDB::Equipments[id], level);
}

} // namespace redoubt
