#pragma once

#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The panel of the tower that is selected in the layout. Its data is the tower's slot.
class WidgetTowerProperties : public MenuWidget {
public:
    static constexpr float kWidth = 300;

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void btnMoveToInventory_Clicked();
    void btnUpgradeTower_Clicked();
    void btnTowerInfo_Clicked();

private:
    void BuildStatus(Widget& box);
    void BuildButtons(Widget& panel);

    Ref<Label> lblName, lblPower, lblHealth, lblLevel, lblTime, lblTimeReason, lblUpgrade;
    Ref<Sprite> sprMain, icnRank;
    Ref<Widget> objLevel, objTime, hurry_;
    Ref<Amount> lblHurryGoldAmnt;
    int TowerNo = 0;
};

} // namespace redoubt
