/*
 * Registers the ranking, defence log and settings sections, together with the popups that belong
 * to them. A section is entered into the table as a row, which BuildInterface later matches with a
 * bottom tab, whereas a popup is known by its POPUP value alone.
 */
#include "app/interface/Interface.h"
#include "screens/settings/WidgetChangeName.h"
#include "screens/settings/WidgetGooglePlayProblem.h"
#include "screens/settings/WidgetPrivacyPolicy.h"
#include "screens/settings/WidgetSaveRestore.h"
#include "screens/settings/WidgetSetting.h"
#include "screens/social/CodePopups.h"
#include "screens/social/WidgetDefendLogs.h"
#include "screens/social/WidgetRanking.h"
#include "screens/social/WidgetWeeklyCompetetion.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddSocialScreens(GUIManager& gui) {
    gui.AddSection<WidgetRanking>({SECTION::Ranking, "Ranking", SECTION::Home});
    gui.WeeklyCompetetion = gui.AddPopup<WidgetWeeklyCompetetion>(POPUP::WeeklyCompetetion);
    gui.AddPopup<WidgetWeekCompInfo>(POPUP::WeekCompInfo);
    // The log and its popup are kept separately on the screen manager, as one is a section and the
    // other opens on top.
    gui.wdgDefendLog = gui.AddSection<WidgetDefendLogs>({SECTION::DefendLogs, "Defence log", SECTION::Home});
    gui.DefendPopup = gui.AddPopup<WidgetDefendLogPopup>(POPUP::DefendLogPopup);
    gui.AddPopup<WidgetGiftCodePopup>(POPUP::GiftCodePopup);
    gui.AddPopup<WidgetGiftCode>(POPUP::GiftCode);
    gui.AddPopup<WidgetInviteCode>(POPUP::InviteCode);

    gui.AddSection<WidgetSetting>({SECTION::Setting, "Settings", SECTION::Home});
    gui.AddPopup<WidgetPrivacyPolicy>(POPUP::PrivacyPolicy);
    gui.AddPopup<WidgetSaveRestore>(POPUP::SaveRestore);
    // The tutorial's name step uses this class's IsAcceptable too, so a change to that rule also
    // affects the tutorial.
    gui.AddPopup<WidgetChangeName>(POPUP::ChangeName);
    gui.AddPopup<WidgetGooglePlayProblem>(POPUP::GooglePlayProblem);
}

} // namespace redoubt
