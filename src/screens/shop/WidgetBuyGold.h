#pragma once

#include <array>

#include "platform/widgets/ScrollView.h"
#include "ui/kit/Amount.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The shop: videos for gold and money, the wheel, and money for gold. Its data is the currency to open at.
class WidgetBuyGold : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void ExchangeGold2Money(int exItemID);
    void btnSpinWheel_Clicked();
    void btnVidGold_Clicked();
    void btnVidMoney_Clicked();

private:
    struct Exchange {
        Ref<Label> Money;
        Ref<Amount> Gold;
    };

    std::array<Exchange, 3> exchanges_;
    Ref<Label> lblSpecPrize, lblVidGoldAmnt, lblVidMoneyAmnt;
    Ref<ScrollView> scrBottom;
};

} // namespace redoubt
