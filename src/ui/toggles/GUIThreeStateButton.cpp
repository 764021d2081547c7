/*
 * Keeps a setting of three levels. The stored value at the first frame and later presses both go
 * through SetCondition, which lights the matching picture, calls the subclass's hook and stores
 * the number.
 */
#include "ui/toggles/GUIThreeStateButton.h"

#include "platform/core/Preferences.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "ui/kit/Kit.h"

namespace redoubt {

Object& GUIThreeStateButton::AddButton(Widget& parent, std::string name, Anchors edges) {
    Button& button = kit::BlankButton(parent, std::move(name), edges, ButtonKind::Bare);
    kit::Choices(button, {{"L", "Low"}, {"M", "Medium"}, {"H", "High"}});
    return button.Owner();
}

void GUIThreeStateButton::OnFirstFrame() {
    L = Owner().Child("L");
    M = Owner().Child("M");
    H = Owner().Child("H");
    button_ = Owner().Get<Button>();
    button_->Clicked.Connect(*this, &GUIThreeStateButton::Clicked);
    // This writes the value back as well, so InitialCond becomes the stored state after the first
    // run.
    SetCondition(System<Preferences>().GetInt(PrefName, InitialCond));
}

void GUIThreeStateButton::Clicked() {
    const float across = button_->ScreenToSpot(System<Input>().PointerPosition()).x;
    // A press at 0.2 of the width gives 1, at 0.5 gives 2 and at 0.9 gives 3.
    SetCondition(across < 1.0f / 3 ? 1 : across > 2.0f / 3 ? 3 : 2);
}

void GUIThreeStateButton::SetCondition(int cond) {
    L->SetActive(cond == 1);
    M->SetActive(cond == 2);
    H->SetActive(cond == 3);
    if (cond == 1) SetLOW();
    if (cond == 2) SetMED();
    if (cond == 3) SetHIGH();
    System<Preferences>().SetInt(PrefName, cond);
}

} // namespace redoubt
