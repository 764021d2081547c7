#pragma once

#include "platform/widgets/TextInput.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Announces that a gift code is out, and where to find it.
class WidgetGiftCodePopup : public MenuWidget {
public:
    void BuildLayout() override;

    void btnTelegram_Clicked();
    void btnRedeem_Clicked();
};

/// Takes a gift code.
class WidgetGiftCode : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnRedeem_Clicked();

private:
    Ref<TextInput> lblInput;
};

/// Shows and shares the player's invite code, and takes a friend's.
class WidgetInviteCode : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnInviteFriend_Clicked();
    void btnRedeem_Clicked();

private:
    Ref<Label> lblIntro, lblMyCode;
    Ref<TextInput> lblInput;
    std::string InviteCode = "-";
};

} // namespace redoubt
