#pragma once

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class Button;
class GUIMissionIndicator;
class GUIStars;
class Label;

/// The panel of the mission chosen on the attack map, which must be built first. Its data is "number#x#y", the last
/// two being the place of the mission's icon.
class WidgetSinglePlayerInfo : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void Update() override;

    void btnStartMission_Clicked();

    /// The mission last shown, which is the one being played until it is settled.
    int MissionNo = 0;

private:
    Ref<Label> lblOperationNo, lblOperationName, lblLootMoney, lblLocked;
    Ref<GUIStars> Stars;
    Ref<Button> btnStartOperation;
    Ref<GUIMissionIndicator> MissionIndicator;
};

} // namespace redoubt
