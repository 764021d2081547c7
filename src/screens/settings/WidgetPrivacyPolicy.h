#pragma once

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Asks whether advertisements may use the player's data. With the data "shop" the wheel of fortune follows.
class WidgetPrivacyPolicy : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnMoreInfo_Clicked() { ShowPage(true); }
    void btnBack_Clicked() { ShowPage(false); }
    void btnFullPrivacyPolicy_Clicked();
    void btnAccept_Clicked() { Answer(1); }
    void btnDecline_Clicked() { Answer(0); }

private:
    void ShowPage(bool second);
    void Answer(int consent);

    Ref<Widget> objFirstPage, objSecondPage;
};

} // namespace redoubt
