/*
 * Connects a button's click to a change of section, and builds the bottom bar's tabs, whose lit
 * look is two children switched on and off together.
 */
#include "ui/navigation/GUISectionButton.h"

#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {

void GUISectionButton::GoToCorrespondingSection() {
    GUIManager::GoToSection(CorrespondingSection);
}

void GUISectionButton::OnCreate() {
    // The Button must already be on the object, which is why Build makes it before adding the tab.
    Owner().Get<Button>()->Clicked.Connect(*this, &GUISectionButton::GoToCorrespondingSection);
}

GUIBottomButton& GUIBottomButton::Build(Widget& parent, std::string name, Anchors edges, SECTION section,
                                        std::string_view english, std::string_view icon) {
    Button& button = kit::BlankButton(parent, std::move(name), edges, ButtonKind::Tile);
    const Anchors iconBox = Anchors::At(spot::kTop, {38, 38}, {0, -8});
    kit::Panel(button, "Gradient", {}, Surface::Selection);
    kit::Picture(button, "Icon", iconBox, icon, Tone::Text);
    // Lies in the same box as "Icon", so switching it on recolours the glyph. MakeActive finds it
    // by this name.
    kit::Picture(button, "Color", iconBox, icon, Tone::Accent);
    kit::Text(button, "Caption", Anchors::BottomBand(28, 6, 6), {Type::Tag, Align::Center}, english);

    auto& tab = button.Owner().Add<GUIBottomButton>(section);
    tab.MakeActive(false);
    return tab;
}

void GUIBottomButton::MakeActive(bool active) {
    Owner().Child("Color").SetActive(active);
    Owner().Child("Gradient").SetActive(active);
}

// The child's own switch is the state; no separate flag has to agree with it.
bool GUIBottomButton::IsActive() const {
    return Owner().Child("Color").IsActiveSelf();
}

} // namespace redoubt
