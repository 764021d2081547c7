#pragma once

#include "ui/kit/Amount.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Refills the attack energy for gold or for a video. The data "Search" or "AttackSearch" names the search that a
/// payment resumes.
class WidgetFillEnergy : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnChargeAll_Clicked();
    void btnTapsell_Clicked();

private:
    Ref<Amount> lblSpendAmount;
    std::string Reason;
};

} // namespace redoubt
