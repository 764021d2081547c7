#pragma once

#include <vector>

#include "screens/base/TowerStats.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class BotDefenderShowcase;
class GUIShowCaseDefenderScrollItem;
class ModelStage;

/// The tower shop. A purchase leads back to the layout, with the new tower ready to be placed.
class WidgetTowersShowcase : public MenuWidget {
public:
    static bool IsLocked(ClientTowerID kind);
    static bool CanRecruit(ClientTowerID kind);
    /// How many kinds can be recruited now.
    static int Notifications();

    /// It is kept from one opening to the next.
    ClientTowerID CurrentTowerID = ClientTowerID::Rifle;

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void Select(ClientTowerID kind);
    void btnTowerBuy_Clicked();

private:
    void BuildPanel();
    /// These need the tables, and so wait for the first opening.
    void BuildItems();
    void BuildFigure();
    void Buy(int slot);

    Ref<ScrollView> Scrolview;
    std::vector<Ref<GUIShowCaseDefenderScrollItem>> ScrollItems;
    Ref<ModelStage> stage_;
    Ref<BotDefenderShowcase> DefenderSkins;
    Ref<Label> lblName, lblOwned, lblTime, lblLock;
    Ref<Widget> icnLock;
    Ref<Button> btnBuy;
    Ref<Amount> lblMoneyAmnt;
    TowerStats stats_;
};

} // namespace redoubt
