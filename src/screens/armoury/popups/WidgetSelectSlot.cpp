/*
 * Shows what the two slots hold and hands the player's choice back to a showcase. SetData keeps
 * the kind of gear, which decides both whose slots are shown and which showcase Choose calls. The
 * gear to equip isn't passed along: the showcase equips its own current one.
 */
#include "screens/armoury/popups/WidgetSelectSlot.h"

#include "foundation/GameDic.h"
#include "platform/core/Format.h"
#include "screens/armoury/showcase/WidgetEquipmentsShowcase.h"
#include "screens/armoury/showcase/WidgetWeaponShowcase.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetSelectSlot::BuildLayout() {
    Widget& body = kit::Popup(*this, {720, 360}, "Choose a slot").Body;
    // Slots count from 1, but columns and arrays from 0, hence each `slot - 1`.
    for (const int slot : {1, 2}) {
        Button& button = kit::BlankButton(body, Format("btnSlot{0}", slot), Column(slot - 1, 2), ButtonKind::Plain);
        button.Clicked.Connect(*this, [this, slot] { Choose(slot); });
        kit::Text(button, "Caption", Anchors::TopBand(32, 12, 20), {Type::Value, Align::Center, Tone::Accent},
                  slot == 1 ? "Primary" : "Secondary");
        pictures_[slot - 1] = kit::Picture(button, "Picture", Anchors::Fill(24, 54, 24, 54), "");
        names_[slot - 1] = kit::Text(button, "Name", Anchors::BottomBand(30, 14, 20), {Type::Body, Align::Center});
    }
}

void WidgetSelectSlot::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Data that names no kind keeps the kind shown before, or Weapon at first.
    kind_ = GearKindNamed(serializedData).value_or(kind_);
    for (const int slot : {1, 2}) {
        const std::optional<Gear> held = Gear::InSlot(kind_, slot);
        pictures_[slot - 1]->SpriteName = Gear::PictureOfSlot(kind_, slot);
        names_[slot - 1]->Text = held ? held->Name() : GameDic::st("Empty");
    }
}

void WidgetSelectSlot::Choose(int slot) {
    Hide();
    const GUIManager& gui = *GUIManager::Me;
    GearShowcase& showcase =
        kind_ == GearKind::Weapon ? static_cast<GearShowcase&>(*gui.WeaponShowcase) : *gui.EquiptShowcase;
    slot == 1 ? showcase.btnSlot1_Clicked() : showcase.btnSlot2_Clicked();
}

} // namespace redoubt
