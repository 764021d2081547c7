#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

class Button;
class GUIUpgradeBotEffect;
class Label;
class Sprite;

/// One striker bot in the list from which the team of a strike is picked.
class GUIOppBaseStrikerItem : public Component {
public:
    static GUIOppBaseStrikerItem& Build(Widget& list, Anchors edges, int strikerId);

    bool IsSelected() const { return isSelected_; }
    void SetSelected(bool selected);
    /// It has been recruited.
    bool IsEnabled() const { return isEnabled_; }
    /// Recruited, and neither upgrading nor healing.
    bool IsReady() const;
    void UpdateGUIInfo();
    /// Takes the bot into the team or out of it; a busy one is offered to be hurried.
    void btnClicked();

    int StrikerID = 0;

private:
    Ref<Button> btnMain;
    Ref<Widget> MainBack, DisabledBack, icnSelect, icnDeselect, upgHealing, upgUpgrading;
    Ref<Label> lblBotName;
    Ref<Sprite> icnBot;
    bool isSelected_ = false, isEnabled_ = false;
};

} // namespace redoubt
