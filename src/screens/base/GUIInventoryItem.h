#pragma once

#include "foundation/record/ClientItems.h"
#include "ui/kit/Kit.h"

namespace redoubt {

class DefendTower;

/// The stored towers of one kind. A tap takes one out; so does an upward drag, and the finger then carries it.
class GUIInventoryItem : public Component {
public:
    static GUIInventoryItem& Build(Widget& list, std::string name, Anchors edges);

    /// `None` makes it an empty place.
    void Set(ClientTowerID towerID, int towerCount);
    /// The first slot that holds a stored tower of its kind, or -1.
    int TowerNo() const;

    void btnItem_Clicked() { TakeOut(); }
    void OnPress(bool pressed, const Touch& touch);
    void OnDrag(const Touch& touch);

private:
    DefendTower* TakeOut();

    Ref<Button> btnItem;
    Ref<Sprite> icnTower;
    Ref<Label> lblTitle, lblCount;
    ClientTowerID TowerID = ClientTowerID::None;
    bool IsPressed = false;
    /// Where the press began, in pixels.
    Vec2 InitPos{0};
};

} // namespace redoubt
