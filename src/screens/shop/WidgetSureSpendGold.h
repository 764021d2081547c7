#pragma once

#include "ui/kit/Amount.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Confirms a payment in gold. Its data is what spending::AskForGold writes.
class WidgetSureSpendGold : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnSpendGold_Clicked();

private:
    /// The operation charges its own price, which for a timer may have fallen since the popup opened.
    void RunOperation() const;

    Ref<Label> lblTitle, lblContent;
    Ref<Amount> lblSpendAmount;
    int SpendGoldAmount = 0;
    std::string Reason;
    int Index = 0;
};

} // namespace redoubt
