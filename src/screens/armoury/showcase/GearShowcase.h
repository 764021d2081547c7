#pragma once

#include <vector>

#include "screens/armoury/Gear.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class GUIAddAmmoEffect;
class GUIStars;
class GUIWaiting;
class GearScrollItem;
class ModelStage;
class ShowCaseRotatableItems;

/// What the weapon and the equipment showcase share: a row of cards, the chosen one's model on a turntable, and the
/// panel that buys, upgrades, equips and restocks it. Its data is "first#last", or "first#last#chosen".
class GearShowcase : public MenuWidget {
public:
    static constexpr int kStars = 5;

    const GearKind Kind;
    /// Shows from a tap on a card until its gear is on show.
    Ref<GUIWaiting> icnWaiting;

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    ShowCaseRotatableItems& Turntable() const;
    void RefreshItems();
    void DeselectAll();
    void GotoPosition();
    /// Makes that gear the current one, with its model and its details.
    void Present(int id);
    /// For the rounds or the stock that a video earned.
    void ShowReward(int amount);

    void btnEquipt_Clicked();
    void btnSlot1_Clicked() { EquipIn(1); }
    void btnSlot2_Clicked() { EquipIn(2); }
    void btnBuyAmmo_Clicked();
    void btnVidAmmo_Clicked();

protected:
    explicit GearShowcase(GearKind kind) : Kind(kind) {}

    /// Fills `stats`, and may add to the row of small buttons.
    virtual void BuildDetails(Widget& stats, Widget& actions) = 0;
    virtual GearScrollItem& AddItem(Object& card) = 0;
    virtual std::string ModelOfCurrent() const = 0;
    /// After all that is shared has been filled in. The statistics to show are those of `level`.
    virtual void ShowDetails(int level) = 0;
    /// The gear that the data asks for, if any.
    virtual std::optional<int> AskedFor() const;

    Gear Current() const { return {Kind, currentIndex_}; }
    /// The main button: buys, upgrades or hurries.
    void AskForNextLevel();

    /// It outlasts a hide, and stays when it lies in the next range shown.
    int currentIndex_ = 0;
    Ref<Widget> ammoRow_, lblEquipted;
    Ref<Label> lblAmmo, lblInfAmmo;
    Ref<Button> btnBuyAmmo, btnEquipt;

private:
    void BuildStage();
    void BuildHeading();
    void BuildPanel();
    void BuildActions(Widget& actions);
    void BuildMainButton(Widget& panel, Anchors edges);
    void BuildRow();

    int FirstChoice() const;
    void ShowAmmo(const ClientWeapon& record);
    void ShowState(const ClientWeapon& record);
    void EquipIn(int slot);

    Ref<ModelStage> stage_;
    Ref<ScrollView> row_;
    Ref<Label> lblName, lblBuy, lblUpgrade;
    Ref<Amount> lblHurryTime, lblHurryGoldAmnt, icnLock;
    Ref<Widget> hurry_;
    Ref<GUIStars> Stars;
    Ref<GUIAddAmmoEffect> effAddAmmo;
    /// Cards are made as they are needed; those beyond the range are switched off.
    std::vector<Ref<GearScrollItem>> ScrollItems;
    int first_ = 0, last_ = -1;
};

} // namespace redoubt
