/*
 * Plays the short pop-ups of the battle screen. Build leaves an effect hidden; its Show fills in
 * the content and calls Start, and Update then feeds Animate from the real clock until the curves
 * end, hides the effect and raises Ended. The kinds share one set of curves and differ in speed
 * and in what they move.
 */
#include "battle/hud/StrikeEffects.h"

#include "platform/core/Format.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kEnd = 5;
const Curve GlowCurve{{0, 0}, {0.4f, 0.9f}, {2, 0.35f}, {kEnd, 0}};
const Curve AlphaCurve{{0, 0}, {0.4f, 1}, {4, 1}, {kEnd, 0}};
// Starts oversized, dips just below full size and settles at 1.
const Curve ScaleCurve{{0, 1.7f}, {0.5f, 0.92f}, {0.9f, 1}};
/// UI units that a gain rises for each unit of its time.
constexpr float kRise = 6;

const char* SpriteOf(BonusID id) {
    switch (id) {
    case BonusID::HeadShot: return "icon head shot";
    case BonusID::StarCollected: return "star";
    case BonusID::BombDiffused: return "icon strike Bomb";
    case BonusID::SafeBroken: return "icon strike Safe";
    case BonusID::BonusGoldGathered: return "gold";
    default: return "";
    }
}

template <class T>
T& AddHidden(Widget& box) {
    // Hidden before the effect is added, so it stays idle until Start shows it.
    SetShown(box, false);
    return box.Owner().Add<T>();
}

} // namespace

void StrikeEffect::Start() {
    StartTime = Time().RealNow;
    SetShown(*this, true);
    // Sets the first frame at once; otherwise the values left by the last play could show until
    // the next Update.
    Animate(0);
}

void StrikeEffect::Update() {
    const float t = (Time().RealNow - StartTime) * SpeedMltplyr;
    if (t <= kEnd) return Animate(t);
    SetShown(*this, false);
    // Raised after hiding, so a listener already finds IsActive false and may show the effect
    // again.
    Ended();
}

GUIBonusEffect& GUIBonusEffect::Build(Widget& parent, Anchors edges) {
    Widget& box = kit::Group(parent, "BonusEffect", edges);
    auto& effect = AddHidden<GUIBonusEffect>(box);
    effect.icnGlow = kit::Picture(box, "icnGlow", Anchors::Fill(-56), "glow", Tone::Gold);
    effect.icnMain = kit::Picture(box, "icnMain", {}, "");
    // A child of the icon, so it follows the scale that Animate gives the icon.
    effect.lblPlus1 = kit::Outlined(kit::Text(*effect.icnMain, "lblPlus1", Anchors::At(spot::kRight, {64, 52}, {68, 0}),
                                              {Type::Title, Align::Left, Tone::Gold}));
    effect.lblPlus1->Text = "+1";
    return effect;
}

void GUIBonusEffect::Show(BonusID id) {
    icnMain->SpriteName = SpriteOf(id);
    // The effect is reused for every kind, so the label has to be switched off again as well as
    // on.
    SetShown(*lblPlus1, id == BonusID::BonusGoldGathered);
    Start();
}

void GUIBonusEffect::Animate(float t) {
    icnGlow->Alpha = GlowCurve.Evaluate(t);
    icnMain->Alpha = AlphaCurve.Evaluate(t);
    SetScale(*icnMain, ScaleCurve.Evaluate(t));
}

GUIMoneyEffect& GUIMoneyEffect::Build(Widget& parent, Anchors edges) {
    Widget& box = kit::Group(parent, "MoneyEffect", edges);
    auto& effect = AddHidden<GUIMoneyEffect>(box);
    effect.icnGlow = kit::Picture(box, "icnGlow", Anchors::Fill(-24), "glow", Tone::Money);
    effect.lblMoney = kit::Outlined(kit::Text(box, "lblGain", {}, {Type::Heading, Align::Center, Tone::Money}));
    return effect;
}

void GUIMoneyEffect::Show(int money) {
    lblMoney->Text = Format("+{0:N0}", money);
    Start();
}

void GUIMoneyEffect::Animate(float t) {
    // Half the glow of a bonus banner: it peaks at 0.45 instead of 0.9.
    icnGlow->Alpha = GlowCurve.Evaluate(t) / 2;
    lblMoney->Alpha = AlphaCurve.Evaluate(t);
    SetScale(*lblMoney, ScaleCurve.Evaluate(t));
}

GUIHealthAmmoEffect& GUIHealthAmmoEffect::Build(Widget& parent, std::string name, Anchors edges, Tone tone) {
    Widget& box = kit::Group(parent, std::move(name), edges);
    auto& effect = AddHidden<GUIHealthAmmoEffect>(box);
    Amount& gain = kit::AmountText(box, "lblAmount", {}, {Type::Heading, Align::Center, tone}, "icon:add_circle", tone);
    effect.icnMain = gain;
    effect.lblAmount = kit::Outlined(*gain.Value);
    return effect;
}

void GUIHealthAmmoEffect::Show(int amount) {
    lblAmount->Text = Format("{0:N0}", amount);
    Start();
}

void GUIHealthAmmoEffect::Animate(float t) {
    icnMain->Alpha = AlphaCurve.Evaluate(t);
    // Climbs steadily to 6 * 5 = 30 units by the end.
    SetShift(*icnMain, {0, kRise * t});
}

} // namespace redoubt
