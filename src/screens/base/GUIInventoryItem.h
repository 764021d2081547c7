#pragma once

#include "foundation/record/ClientItems.h"
#include "ui/kit/Kit.h"

namespace redoubt {

class DefendTower;

/// The stored towers of one kind. A tap takes one out; so does an upward drag, and the finger then carries it.
class GUIInventoryItem : public Component {
public:
    template <class Kind = GUIInventoryItem>
    static Kind& Build(Widget& list, std::string name, Anchors edges) {
        Button& button = kit::BlankButton(list, std::move(name), edges, ButtonKind::Plain);
        Kind& item = button.Owner().Add<Kind>();
        item.BuildLayout(button);
        return item;
    }

    /// `None` makes it an empty place.
    void Set(ClientTowerID towerID, int towerCount);
    /// The first slot that holds a stored tower of its kind, or -1.
    int TowerNo() const;

    void btnItem_Clicked() { TakeOut(); }
    virtual void OnPress(bool pressed, const Touch& touch);
    virtual void OnDrag(const Touch& touch);

private:
    void BuildLayout(Button& button);
    DefendTower* TakeOut();

    Ref<Button> btnItem;
    Ref<Sprite> icnTower;
    Ref<Label> lblTitle, lblCount;
    ClientTowerID TowerID = ClientTowerID::None;
    bool IsPressed = false;
    /// Where the press began, in pixels.
    Vec2 InitPos{0};
};

/// An item that follows its finger across the screen, in place of handing that finger a tower.
class GUIInventoryItemEditLay final : public GUIInventoryItem {
public:
    void OnPress(bool pressed, const Touch& touch) override;
    void OnDrag(const Touch& touch) override;

private:
    /// -1 while it is not touched.
    int FingerID = -1;
    bool IsMoving = false;
};

} // namespace redoubt
