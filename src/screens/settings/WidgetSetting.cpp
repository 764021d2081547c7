/*
 * Fills the settings page with the player's data and answers its link buttons. The labels and the
 * light come from BuildLayout, which must have run before SetData or UpdateGUIInfo. The buttons
 * lead either to another popup through GUIManager or to AndroidPlugin, and the page does not hide
 * itself for them.
 */
#include "screens/settings/WidgetSetting.h"

#include "foundation/GameDic.h"
#include "game/Account.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/scene/World.h"
#include "services/AndroidPlugin.h"
#include "ui/GUIManager.h"
#include "ui/kit/Theme.h"

namespace redoubt {

void WidgetSetting::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    lblUserID->Text = Format(GameDic::st("ID {0}"), Account::InviteCode());
    // The stored id appears bare, without the "ID" caption that the label above gets.
    lblOldUserID->Text = System<Preferences>().GetString("OldClntID");
}

void WidgetSetting::UpdateGUIInfo() {
    constexpr Tone colRedLight = Tone::Enemy, colGreenLight = Tone::Money;
    // Being non-empty is the whole test: a stored "0" would count as synced, just like any other
    // text.
    const bool synced = !System<Preferences>().GetString("GoogleSynced").empty();
    icnGoogleLight->Tint = theme::ColorOf(synced ? colGreenLight : colRedLight);
}

void WidgetSetting::btnManualRecovery_Clicked() {
    GUIManager::ShowPopup(POPUP::SaveRestore);
}

void WidgetSetting::btnRateUs_Clicked() {
    AndroidPlugin::RateUs();
}

void WidgetSetting::btnSupport_Clicked() {
    AndroidPlugin::ShowSupport();
}

void WidgetSetting::btnPrivacyPolicy_Clicked() {
    AndroidPlugin::OpenUrl(GameDic::Store->PrivacyPolicyURL);
}

void WidgetSetting::btnInviteFriend_Clicked() {
    GUIManager::ShowPopup(POPUP::InviteCode);
}

void WidgetSetting::btnOurGames_Clicked() {
    AndroidPlugin::OurGames();
}

void WidgetSetting::btnTelegramChannel_Clicked() {
    AndroidPlugin::ShowInstagramChannel();
}

void WidgetSetting::btnGiftCode_Clicked() {
    GUIManager::ShowPopup(POPUP::GiftCode);
}

} // namespace redoubt
