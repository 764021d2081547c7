#pragma once

#include "platform/widgets/Label.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The six settings, the player's code, and the ways to the account's and the makers' pages.
class WidgetSetting : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnManualRecovery_Clicked();
    void btnRateUs_Clicked();
    void btnSupport_Clicked();
    void btnPrivacyPolicy_Clicked();
    void btnInviteFriend_Clicked();
    void btnOurGames_Clicked();
    void btnTelegramChannel_Clicked();
    void btnGiftCode_Clicked();

private:
    void BuildToggles(Widget& panel);
    void BuildAccount(Widget& panel);

    Ref<Label> lblUserID, lblOldUserID;
};

} // namespace redoubt
