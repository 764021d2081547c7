#pragma once

#include "screens/base/TowerStats.h"
#include "ui/kit/UpgradeDialog.h"

// The data of both is the tower's slot.
namespace redoubt {

/// A tower's strength at its present level.
class WidgetTowerInfo : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

private:
    Ref<Label> lblTitle;
    Ref<Sprite> icnMain;
    TowerStats stats_;
};

/// What a tower's next level brings and costs.
class WidgetTowerUpgrade : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnUpgradeFinal_Click();

private:
    UpgradeDialog dialog_;
    TowerStats stats_;
    int TowerNo = -1;
    int UpgradeCost = 0;
};

} // namespace redoubt
