#pragma once

#include "platform/widgets/Button.h"
#include "screens/armoury/Gear.h"
#include "ui/elements/Badges.h"

namespace redoubt {

class GUIStars;
class GUIUpgradeBotEffect;
class GearShowcase;

/// A card in a showcase's row: a picture, a name, stars and the marks of its state.
class GearScrollItem : public Component {
public:
    /// Makes its widgets on the button of its object.
    virtual void BuildLayout(GearShowcase& showcase);
    virtual void Initialize(int id);
    virtual void UpgadteGUI();

    bool IsSelected() const { return selected_; }
    /// Selecting it deselects the others and puts its gear on show.
    void SetSelected(bool selected);

protected:
    Button& Card() const;

    Ref<GearShowcase> showcase_;
    Gear gear_;

private:
    Ref<Sprite> icnMain, sprBackHighlight, objEquipted, icnLock, icnOwned;
    Ref<Label> lblName;
    Ref<GUIStars> Stars;
    Ref<GUIUpgradeBotEffect> upgEffect;
    bool selected_ = false;
};

/// A weapon's card, with badges for what the player can pay for.
class GUIShowCaseWeaponScrollItem final : public GearScrollItem {
public:
    void BuildLayout(GearShowcase& showcase) override;
    void UpgadteGUI() override;

    void btnWeaponScrollItem_Clicked();

private:
    void SelectMe();

    Ref<GUINotifBuy> NotifBuy;
    Ref<GUINotifUpgrade> NotifUpgrade;
};

/// The card of a piece of equipment. A piece whose first level is free is granted by being listed.
class GUIShowCaseEquipmentScrollItem final : public GearScrollItem {
public:
    void BuildLayout(GearShowcase& showcase) override;
    void Initialize(int id) override;

    void btnEquipmentScrollItem_Clicked() { SetSelected(true); }
};

} // namespace redoubt
