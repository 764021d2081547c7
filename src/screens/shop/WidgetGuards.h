/*
 * Declares the popup for shields, which keeps the labels of its offers between building the layout
 * and filling in the data.
 */
#pragma once

#include <array>

#include "ui/kit/Amount.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Sells the three protection shields.
class WidgetGuards : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void BuyShield(int row);

private:
    struct Offer {
        Ref<Label> Time;
        Ref<Amount> Gold;
    };

    // The position is the row that BuyShield takes, from 0 to 2.
    std::array<Offer, 3> offers_;
};

} // namespace redoubt
