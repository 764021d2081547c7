/*
 * Floats an amount upwards while it fades. Build leaves the box hidden; ShowEffect resets the text
 * and the timer and shows it, and Update moves it until the timer has run through.
 */
#include "screens/armoury/showcase/GUIAddAmmoEffect.h"

#include "platform/core/Format.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {

GUIAddAmmoEffect& GUIAddAmmoEffect::Build(Widget& parent, std::string name, Anchors edges) {
    Widget& box = kit::Group(parent, std::move(name), edges);
    SetShown(box, false);
    auto& effect = box.Owner().Add<GUIAddAmmoEffect>();
    effect.lblAmmo = kit::Outlined(kit::Text(box, "lblAdded", {}, {Type::Title, Align::Center, Tone::Money}));
    return effect;
}

void GUIAddAmmoEffect::ShowEffect(int amount) {
    lblAmmo->Text = Format("+ {0:N0}", amount);
    lblAmmo->Alpha = 1;
    SetShift(*lblAmmo, {0, 0});
    Timer = 0;
    SetShown(*this, true);
}

void GUIAddAmmoEffect::Update() {
    lblAmmo->Alpha = curvAlpha.Evaluate(Timer * SpeedMltplyr);
    // At a speed of 0.5, 0.6 seconds reach 0.3 on the curve: a rise of 0.7 * 90 = 63.
    SetShift(*lblAmmo, {0, AmntMltplyr * curvMain.Evaluate(Timer * SpeedMltplyr)});
    Timer += Time().RealDelta;
    if (Timer * SpeedMltplyr > 1) SetShown(*this, false);
}

} // namespace redoubt
