/*
 * Switches a stored setting between on and off, and leaves the effect to the subclass through
 * SetON and SetOFF.
 */
#include "ui/toggles/GUIOnOffToggle.h"

#include "platform/core/Preferences.h"
#include "platform/scene/World.h"
#include "ui/kit/Kit.h"

namespace redoubt {

Object& GUIOnOffToggle::AddButton(Widget& parent, std::string name, Anchors edges) {
    Button& button = kit::BlankButton(parent, std::move(name), edges, ButtonKind::Bare);
    kit::Choices(button, {{"Off", "Off"}, {"On", "On"}});
    button.Owner().Child("On").SetActive(true);
    return button.Owner();
}

void GUIOnOffToggle::OnCreate() {
    SprOn = Owner().Child("On");
    SprOff = Owner().Child("Off");
    Owner().Get<Button>()->Clicked.Connect(*this, &GUIOnOffToggle::Toggle);
    // _Toggle starts at 1 and AddButton has switched "On" on, so a stored "on" needs just SetON. A
    // stored 0 goes through Toggle, which flips 1 to 0, swaps the pictures, calls SetOFF and
    // writes 0 back.
    System<Preferences>().GetInt(PrefName, InitialCond) != 0 ? SetON() : Toggle();
}

void GUIOnOffToggle::Toggle() {
    _Toggle = 1 - _Toggle;
    SprOn->SetActive(_Toggle == 1);
    SprOff->SetActive(_Toggle == 0);
    _Toggle == 1 ? SetON() : SetOFF();
    System<Preferences>().SetInt(PrefName, _Toggle);
}

} // namespace redoubt
