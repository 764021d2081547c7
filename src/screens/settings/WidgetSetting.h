#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The six settings, the player's code, and the ways to the account's and the makers' pages.
class WidgetSetting : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void btnManualRecovery_Clicked();
    void btnRateUs_Clicked();
    void btnSupport_Clicked();
    void btnPrivacyPolicy_Clicked();
    void btnInviteFriend_Clicked();
    void btnOurGames_Clicked();
    void btnTelegramChannel_Clicked();
    void btnGiftCode_Clicked();

    // The game has no store account, so the layout shows neither these three buttons nor the account's light.
    void btnGooglePlay_Clicked() {}
    void btnGooglePlayDelete_Clicked() {}
    void btnGooglePlaySignOut_Clicked() {}

private:
    void BuildToggles(Widget& panel);
    void BuildAccount(Widget& panel);

    Ref<Label> lblUserID, lblOldUserID;
    Ref<Sprite> icnGoogleLight;
};

} // namespace redoubt
