/*
 * Keeps the home screen current and answers its buttons, while its widgets are built in
 * BuildLayout. Opening runs SetData, which brings the top bar up to date; each refresh then works
 * out the shield and passes the update on to the tiles. The notification counts are static, so the
 * tab bar can read them without this screen.
 */
#include "screens/home/WidgetHome.h"

#include "battle/base/DefendTower.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "screens/base/WidgetATM.h"
#include "screens/base/WidgetEditLayout.h"
#include "screens/base/WidgetTowersShowcase.h"
#include "services/AndroidPlugin.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/VideoADManager.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

/// The shield time that fills its bar, in seconds.
constexpr float MaxProgressDuration = 2 * 24 * 3600;

} // namespace

int WidgetHome::DefenderNotifications() {
    return WidgetTowersShowcase::Notifications() + WidgetEditLayout::NotificationsTowers();
}

// With 3 among the defenders, 1 in the income building and 1 for the daily reward, the tab shows
// 5.
int WidgetHome::Notifications() {
    return DefenderNotifications() + WidgetATM::Notifications() + GUIDailyRewardSmall::Notifications();
}

void WidgetHome::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    GUIManager::UpdateGUITrophy(true);
    GUIManager::UpdateGUIXP(true);
    GUIManager::UpdateGUIGold();
    WeekCompChangedLevel = false;
    VideoADManager::ReloadALLSystems();
}

void WidgetHome::UpdateGUIInfo() {
    // A shield that has run out counts as 0, not as a negative time, so the text, the bar and the
    // icon agree. With one day left, the bar is half full.
    const int shield = std::max(GameManager::Client.shield_finish_time - GameManager::CurrentTimeRough(), 0);
    lblShieldTime->Text = GUIManager::TimeToString(shield, GameDic::tr(Dic::no_shield));
    prgShieldTime->SetRatio(shield, MaxProgressDuration);
    icnShield->SpriteName = shield > 0 ? "icon guard 1" : "icon guard 0";

    GuiDailyRewardSmall->UpdateGuiInfo();
    GuiDailyChallengeSmall->UpdateGuiInfo();
    GuiATM->UpdateGuiInfo();
    DefendTower::UpdateAll();
    // BuildLayout does not make this badge, so it may be null. A refresh while the screen is
    // closed must hide it, or it would undo what Hide did.
    if (NotifDefenders) IsOpen() ? NotifDefenders->ShowCount(DefenderNotifications()) : NotifDefenders->Hide();
}

void WidgetHome::Hide() {
    MenuWidget::Hide();
    if (NotifDefenders) NotifDefenders->Hide();
}

void WidgetHome::btnWeeklyCompetetion_Clicked() {
    // The reply may come after the player has gone elsewhere, even into a strike.
    PacketManager::LoadWeekComp([] {
        // The callback captures nothing, so a late reply does not touch this screen's object.
        if (GUIManager::IsIn(SECTION::Home)) GUIManager::ShowPopup(POPUP::WeeklyCompetetion);
    });
}

void WidgetHome::btnGuards_Clicked() {
    GUIManager::ShowPopup(POPUP::Guards);
}

void WidgetHome::btnTelegramChannel_Clicked() {
    AndroidPlugin::ShowInstagramChannel();
}

void WidgetHome::btnOurGames_Clicked() {
    AndroidPlugin::OurGames();
    TarnelAnalytics::AddTag("TG_clicked", 1);
}

} // namespace redoubt
