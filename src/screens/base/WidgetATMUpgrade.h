#pragma once

#include "ui/kit/StatRow.h"
#include "ui/kit/UpgradeDialog.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// What the income building's next level brings and costs.
class WidgetATMUpgrade : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnATMUpgradeFinal_clicked();

private:
    UpgradeDialog dialog_;
    Ref<StatRow> rate_, capacity_;
    int UpgradeCost = 0;
};

} // namespace redoubt
