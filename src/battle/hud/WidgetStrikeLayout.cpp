/*
 * Builds the battle screen in code and keeps references to the parts that change during play.
 * `BuildLayout` calls one helper for each region, starting with the touch pads and ending with the
 * retreat dialog, since what is added later lies on top. The battle buttons go through `Bind`,
 * which ties a press to its handler and enters the button in `keys_`, the list that `KeysAndMouse`
 * reads. Zoom and reload are built without a place of their own; `PlaceFireButtons` gives them one
 * according to `AutoTrigger`, and so has to run after the layout is built.
 */
#include "battle/flow/WidgetStrikeBegin.h"
#include "battle/hud/GUICrossHair.h"
#include "battle/hud/GUIHitmanager.h"
#include "battle/hud/GUIStrikeProgress.h"
#include "battle/hud/GUITowerIndicator.h"
#include "battle/hud/Minimap.h"
#include "battle/hud/StrikeEffects.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/controls/GUILookTouchPad.h"
#include "battle/player/controls/TouchPads.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIStars.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

using theme::kMargin;

constexpr float kSideWidth = 320;
constexpr float kMapSize = 172, kButtonSize = 76;

// Places a round button by its centre, measured from a corner of the parent. At {-58, 72} a button
// of 76 covers 20 to 96 from the right edge and 34 to 110 from the bottom.
Anchors Round(Vec2 corner, Vec2 centre, float size = kButtonSize) {
    return Anchors::Around(corner, Vec2(size), centre);
}

// With automatic fire there is no fire button, and its neighbours move up into its place.
const Anchors ZoomAnchorManTrigger = Round(spot::kBottomRight, {-58, 318});
// The larger button covers 78 to 182 from the right and 148 to 252 from the bottom, so it stays
// clear of crouch and reload, which end at 110.
const Anchors ZoomAnchorAutoTrigger = Round(spot::kBottomRight, {-130, 200}, 104);
const Anchors ReloadAnchorManTrigger = Round(spot::kBottomRight, {-256, 72});
const Anchors ReloadAnchorAutoTrigger = Round(spot::kBottomRight, {-170, 72});

// Adds the key cap on a desktop only; elsewhere the button is left as it was.
void AddKeyCaption(Button& button, Key key) {
    if (!button.System<Input>().IsDesktop) return;
    const std::string caption = KeyCaption(key);
    const Vec2 size(caption.size() > 1 ? 44 : 24, 22);
    // Half the width less 4 keeps the left edge at -4 for both sizes: a width of 24 has its centre
    // at 8, one of 44 at 18. One picture serves both, so it must be free to stretch.
    Sprite& cap = kit::Picture(button, "Key", Anchors::Around(spot::kBottomLeft, size, {size.x / 2 - 4, 4}), "key cap");
    cap.KeepAspect = false;
    Label& label = kit::Text(cap, "Caption", Anchors::Fill(3, 2, 3, 1), {Type::Tag, Align::Center});
    label.Text = caption;
    label.FontSize = 14;
}

Button& RoundButton(Widget& parent, std::string name, Anchors edges, std::string_view icon) {
    return kit::IconButton(parent, std::move(name), edges, ButtonKind::Round, icon);
}

Label& AddCharges(Button& button, std::string name) {
    return kit::Outlined(kit::Text(button, std::move(name), Anchors::At(spot::kBottomRight, {44, 26}, {2, -2}),
                                   {Type::Value, Align::Right}));
}

} // namespace

void WidgetStrike::BuildLayout() {
    HideBottom = true;
    MoneyAudioSource = Owner().Add<AudioSource>(AudioClip{"coins"});
    BonusAudioSource = Owner().Add<AudioSource>(AudioClip{"bonus"});

    Widget& main = kit::MainContainer(*this);
    AddTouchPads(main);
    // The fire button's picture belongs to the look pad, which must therefore exist by now.
    // `PlaceFireButtons` shows and hides it.
    icnShoot = GUIManager::Me->LookTouchPadComponent->sprShootBack;
    BuildFeedback(main);
    BuildLeft();
    BuildTop();
    BuildBottom();
    Widget& right = kit::RightContainer(*this, kSideWidth);
    BuildWeaponPanel(right);
    BuildButtons(right);
    // Out at the edges, over the buttons, which they would otherwise hide behind.
    Widget& marks = kit::Group(Root(), "Edge Markers", {});
    Animate(marks, {0, 0});
    // The bomb's marker comes first, because the safe's is built with a pointer to it.
    BombIndicator = GUITowerIndicator::Build(marks, SpecialTower::SpecialTowerID::Bomb);
    SafeIndicator = GUITowerIndicator::Build(marks, SpecialTower::SpecialTowerID::Safe, BombIndicator.Get());
    BuildRetreatDialog();
}

void WidgetStrike::BuildFeedback(Widget& main) {
    GUIHitmanager::Build(main);
    GUICrossHair::Build(main);
    Progress = GUIStrikeProgress::Build(main, Anchors::At(spot::kBottom, {340, 76}, {0, 150}));
    SampleBonusEffect = GUIBonusEffect::Build(main, Anchors::At(spot::kTop, {92, 92}, {0, -140}));
    // One banner widget serves for the bonuses, which is why they wait in `BonusEffects`. Its end
    // is reported to `OnBannerEnded`.
    SampleBonusEffect->Ended.Connect(*this, &WidgetStrike::OnBannerEnded);
    SampleMoneyEffect = GUIMoneyEffect::Build(main, Anchors::At(spot::kCenter, {150, 40}, {130, 50}));
}

void WidgetStrike::BuildLeft() {
    Widget& left = kit::LeftContainer(*this, kSideWidth);
    minimap_ = Minimap::Build(left, Anchors::At(spot::kTopLeft, Vec2(kMapSize), {kMargin, -kMargin}));
    Bind(RoundButton(left, "btnGo", Round(spot::kTopLeft, {58, -262}), "icon:directions_run"), Key::F,
         &WidgetStrike::btnGo_Clicked);
    Button& retreat = RoundButton(left, "btnRetreat", Round(spot::kTopLeft, {232, -42}, 52), "icon:flag");
    // This button does not go through `Bind`: it acts on a click, and it is not in `keys_`. Its
    // key arrives as `NamedButton::Pause` in `UpdateControls`, so the caption below is only a
    // label and has to agree with that binding.
    retreat.Clicked.Connect(*this, &WidgetStrike::ToggleRetreat);
    AddKeyCaption(retreat, Key::Escape);
}

void WidgetStrike::BuildTop() {
    Widget& top = kit::TopContainer(*this, 120);
    Sprite& panel = kit::Panel(top, "Score", Anchors::At(spot::kTop, {232, 84}, {0, -kMargin}), Surface::Glass);
    lblTime = kit::Text(panel, "lblTime", Anchors::TopBand(44, 4), {Type::Title, Align::Center});
    lblTime->FontSize = 34;
    Stars = GUIStars::Build(panel, "Stars", Anchors::At(spot::kBottomLeft, {88, 28}, {16, 8}));
    Stars->Celebrate();
    // `AmountText` builds an icon and a number; only the number is kept, as it is what changes.
    lblMoney = kit::AmountText(panel, "lblLoot", Anchors::At(spot::kBottomRight, {108, 28}, {-16, 8}),
                               {Type::Value, Align::Right}, "money")
                   .Value;
}

void WidgetStrike::BuildBottom() {
    Widget& bottom = kit::BottomContainer(*this, 80);
    Sprite& panel = kit::Panel(bottom, "Vitals", Anchors::At(spot::kBottom, {290, 52}, {0, kMargin}), Surface::Glass);
    Widget& health = kit::Group(panel, "Health", Column(0, 2));
    Widget& armour = kit::Group(panel, "Armour", Column(1, 2));
    const TextLook look{Type::Heading, Align::Center};
    lblHealth = kit::AmountText(health, "lblHealth", Anchors::Fill(8), look, "icon:favorite", Tone::Enemy).Value;
    lblArmor = kit::AmountText(armour, "lblArmor", Anchors::Fill(8), look, "icon:shield", Tone::Ally).Value;
    // The negative inset lifts the band above the panel, so each pop-up appears over the number
    // that it changes.
    const Anchors above = Anchors::TopBand(36, -38);
    SampleHealthEffect = GUIHealthAmmoEffect::Build(health, "HealthEffect", above, Tone::Money);
    SampleArmorEffect = GUIHealthAmmoEffect::Build(armour, "ArmorEffect", above, Tone::Ally);
}

void WidgetStrike::BuildWeaponPanel(Widget& right) {
    // The labels and pictures are children of this button, so the whole panel serves to change the
    // weapon.
    Button& panel = kit::BlankButton(right, "btnChangeWeapon", Anchors::At(spot::kTopRight, {272, 92}, Vec2(-kMargin)),
                                     ButtonKind::Bare);
    kit::Panel(panel, "Back", {}, Surface::Glass);
    icnWeapon = kit::Picture(panel, "icnWeapon", Anchors::At(spot::kTopLeft, {124, 48}, {12, -4}), "");
    lblWeaponName = kit::Text(panel, "lblWeaponName", Anchors::At(spot::kBottomRight, {232, 22}, {-16, 21}),
                              {Type::Caption, Align::Right});
    lblAmmo =
        kit::Text(panel, "lblAmmo", Anchors::At(spot::kTopRight, {64, 44}, {-76, -4}), {Type::Title, Align::Right});
    kit::Block(panel, "Rule", Anchors::At(spot::kTopRight, {2, 24}, {-68, -15}), Tone::Quiet, 0.6f);
    // The count and the endless-ammo sign share this spot, so only one of them may be on show at a
    // time.
    const Anchors reserve = Anchors::At(spot::kTopRight, {50, 28}, {-12, -14});
    lblAmmoRemaining = kit::Text(panel, "lblAmmoRemaining", reserve, {Type::Value, Align::Center});
    icnInfAmmo = kit::Picture(panel, "icnInfAmmo", reserve, "icon:all_inclusive", Tone::Text);
    prgAmmo = kit::Bar(panel, "prgAmmo", Anchors::At(spot::kBottomRight, {228, 7}, {-16, 11}), Tone::Accent);
    Bind(panel, Key::Q, &WidgetStrike::btnChangeWeapon_Clicked);
    SampleAmmoEffect = GUIHealthAmmoEffect::Build(right, "AmmoEffect",
                                                  Anchors::At(spot::kTopRight, {140, 36}, {-130, -146}), Tone::Accent);
}

void WidgetStrike::BuildButtons(Widget& right) {
    // Zoom and reload start with empty anchors, and have no proper place until `PlaceFireButtons`
    // has run.
    icnZoom = Bind(RoundButton(right, "btnZoom", {}, "icon:zoom_in"), Key::MouseRight, &WidgetStrike::btnZoom_Clicked);
    icnReload = Bind(RoundButton(right, "btnReload", {}, "icon:autorenew"), Key::R, &WidgetStrike::btnReload_Clicked);
    btnCrouch = Bind(RoundButton(right, "btnCrouch", Round(spot::kBottomRight, {-58, 72}), "icon:arrow_downward"),
                     Key::C, &WidgetStrike::btnCrouch_Clicked);

    // These are blank because the icon depends on the piece in the slot, and `ShowSlot` fills it
    // in. The centres lie 96 apart, which leaves 20 between two buttons of 76.
    btnEquipt1 = kit::BlankButton(right, "btnEquipt1", Round(spot::kTopRight, {-58, -190}), ButtonKind::Round);
    btnEquipt2 = kit::BlankButton(right, "btnEquipt2", Round(spot::kTopRight, {-58, -286}), ButtonKind::Round);
    icnEquipt1 = kit::Picture(*btnEquipt1, "icnEquipt1", Anchors::Fill(10), "");
    icnEquipt2 = kit::Picture(*btnEquipt2, "icnEquipt2", Anchors::Fill(10), "");
    lblEquipt1Ammo = AddCharges(*btnEquipt1, "lblEquipt1Ammo");
    lblEquipt2Ammo = AddCharges(*btnEquipt2, "lblEquipt2Ammo");
    Bind(*btnEquipt1, Key::Digit1, &WidgetStrike::btnEquipt1_Clicked);
    Bind(*btnEquipt2, Key::Digit2, &WidgetStrike::btnEquipt2_Clicked);
}

void WidgetStrike::BuildRetreatDialog() {
    // It hangs from the root and comes last, so that it covers the look pad while it is open.
    // `KeysAndMouse` then finds another widget at the pad's spot and gives the pointer back for
    // the choice.
    retreatDialog_ = kit::Group(Root(), "Retreat");
    const kit::Dialog dialog = kit::DialogBox(*retreatDialog_, {600, 300}, "Retreat?");
    dialog.Close.Clicked.Connect(*this, &WidgetStrike::ToggleRetreat);
    kit::Paragraph(dialog.Body, "Content", Anchors::Fill(0, 88, 0, 0), {Type::Body, Align::Center},
                   "The strike ends here and counts as it stands. The battle goes on while you decide.");
    Widget& choices = kit::Group(dialog.Body, "Choices", Anchors::BottomBand(72));
    kit::TextButton(choices, "btnFinishSooner", Column(0, 2), ButtonKind::Danger, "Retreat")
        .Clicked.Connect(WidgetStrikeBegin::FinishSooner);
    // The dialog is open whenever this can be pressed, so the toggle closes it.
    kit::TextButton(choices, "btnFightOn", Column(1, 2), ButtonKind::Main, "FIGHT ON")
        .Clicked.Connect(*this, &WidgetStrike::ToggleRetreat);
    // There is no separate flag: `IsOfferingRetreat` reads the object's own active state, and so
    // this line also sets the starting answer to no.
    SetShown(*retreatDialog_, false);
}

// A battle button acts as it is pressed: waiting for the release would be felt as lag.
Button& WidgetStrike::Bind(Button& button, Key key, void (WidgetStrike::*handler)()) {
    button.Silent = true;
    // The signal carries press and release alike; the handler must run for the press alone, or a
    // toggle such as zoom would flip back at once.
    button.Pressed.Connect(*this, [this, handler](bool pressed, const Touch&) {
        if (pressed) (this->*handler)();
    });
    AddKeyCaption(button, key);
    // `KeysAndMouse` finds buttons through this list only, so a button left out of it has no key,
    // whatever its caption says.
    keys_.push_back({key, button});
    return button;
}

// Automatic fire hides the fire button and moves reload 86 to the right, from 256 to 170 off the
// edge. Run it again whenever `AutoTrigger` changes, as nothing here watches the setting.
void WidgetStrike::PlaceFireButtons() {
    const bool automatic = GameManager::AutoTrigger;
    SetShown(*icnShoot, !automatic);
    icnZoom->Edges = automatic ? ZoomAnchorAutoTrigger : ZoomAnchorManTrigger;
    icnReload->Edges = automatic ? ReloadAnchorAutoTrigger : ReloadAnchorManTrigger;
}

} // namespace redoubt
