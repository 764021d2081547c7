/*
 * Builds the widgets of the top bar and wires them up. Build adds the GUITop first, because the
 * helpers connect presses to it and store the energy widgets in it. The other counters, bars and
 * effects are handed to the GUIManager, which drives them from then on. The left side holds the
 * back button and the player card, and the right side holds three chips for energy, money and
 * gold.
 */
#include "ui/GUIManager.h"
#include "ui/elements/Burst.h"
#include "ui/kit/Kit.h"
#include "ui/top/GUITop.h"

namespace redoubt {
namespace {

constexpr float kChipWidth = 168, kChipHeight = 50, kChipGap = 8;
// The icon spans 12 to 42 from the chip's left edge.
const Anchors kChipIcon = Anchors::At(spot::kLeft, {30, 30}, {12, 0});
// The left inset of 46 clears the icon, and the right inset of 48 clears the plus, which takes 36
// + 6 = 42.
const Anchors kChipValue = Anchors::Fill(46, 0, 48, 0);
// Centred on the icon, as 12 + 30 / 2 = 27, so a burst spreads from its middle. Change it together
// with kChipIcon.
const Anchors kAroundIcon = Anchors::Around(spot::kLeft, {120, 120}, {27, 0});

/// The chip that is `place` places from the right.
Button& Chip(Widget& bar, std::string name, int place) {
    // Place 0 touches the right edge of the bar; place 2 is moved left by 2 * (168 + 8) = 352.
    const Vec2 offset{-static_cast<float>(place) * (kChipWidth + kChipGap), 0};
    Button& chip = kit::BlankButton(bar, std::move(name),
                                    Anchors::At(spot::kTopRight, {kChipWidth, kChipHeight}, offset), ButtonKind::Tile);
    Sprite& plus = kit::Panel(chip, "Plus", Anchors::At(spot::kRight, {36, 38}, {-6, 0}), Surface::Raised);
    kit::Picture(plus, "Icon", Anchors::Fill(6), "icon:add", Tone::Accent);
    return chip;
}

// Adds the icon and the amount to a chip and returns the label, so that the caller can bind it to
// the manager.
Label& Counter(Button& chip, std::string name, Currency currency) {
    kit::Picture(chip, "Icon", kChipIcon, theme::IconOf(currency));
    return kit::Text(chip, std::move(name), kChipValue, {Type::Value, Align::Right});
}

} // namespace

GUITop& GUITop::Build(GUIManager& gui) {
    Widget& bar = kit::Group(gui.SheetOf(Sheet::Bars), "Top Bar", Anchors::TopBand(68, 14, theme::kMargin));
    auto& top = bar.Owner().Add<GUITop>();
    top.BuildBackButton(gui, bar);
    top.BuildPlayerCard(gui, bar);

    // Energy does not use Counter, because BuildEnergy gives it a gauge and two labels instead of
    // one amount.
    Button& energy = Chip(bar, "btnEnergy", 2);
    energy.Clicked.Connect(top, &GUITop::btnEnergy_Clicked);
    top.BuildEnergy(energy);

    Button& money = Chip(bar, "btnMoney", 1);
    money.Clicked.Connect(top, &GUITop::btnMoney_Clicked);
    gui.lblMoney = Counter(money, "lblMoney", Currency::Money);
    gui.MoneyIncreaseEffect = Burst::Build(money, "MoneyIncreaseEffect", kAroundIcon, Tone::Money);

    Button& gold = Chip(bar, "btnPlus", 0);
    gold.Clicked.Connect(top, &GUITop::btnPlus_Clicked);
    gui.lblGold = Counter(gold, "lblGold", Currency::Gold);
    gui.GoldIncreaseEffect = Burst::Build(gold, "GoldIncreaseEffect", kAroundIcon, Tone::Gold);
    return top;
}

void GUITop::BuildBackButton(GUIManager& gui, Widget& bar) {
    Button& back = kit::BlankButton(bar, "btnBack", Anchors::At(spot::kTopLeft, {290, 64}), ButtonKind::Tile);
    back.Clicked.Connect(*this, &GUITop::btnBack_Clicked);
    kit::Picture(back, "Icon", Anchors::At(spot::kLeft, {40, 40}, {10, 0}), "icon:chevron_left", Tone::Text);
    gui.LblBack = kit::Text(back, "LblBack", Anchors::Fill(58, 0, 20, 0), {Type::Heading});
    // The manager gets the whole object, so it can switch the button on and off. The button covers
    // the same corner as the player card, so the two are not meant to be seen together.
    gui.BtnBack = back.Owner();
}

void GUITop::BuildPlayerCard(GUIManager& gui, Widget& bar) {
    // The card and the trophies share one group, which lets the manager switch both through
    // BtnTopMains.
    Widget& mains = kit::Group(bar, "BtnTopMains");
    gui.BtnTopMains = mains.Owner();

    Button& card = kit::BlankButton(mains, "btnChangeName", Anchors::LeftBand(272), ButtonKind::Tile);
    card.Clicked.Connect(*this, &GUITop::btnChangeName_Clicked);
    gui.icnLeague = kit::Picture(card, "icnLeague", Anchors::At(spot::kLeft, {56, 56}, {6, 0}), "rank 0");
    gui.lblPlayerName = kit::Text(card, "lblPlayerName", Anchors::Fill(66, 32, 12, 4), {Type::Value});
    // The level spans 66 to 128, just after the league icon, and the XP bar begins at 132 in the
    // same line.
    gui.lblPlayerLevel = kit::Text(card, "lblPlayerLevel", Anchors::At(spot::kBottomLeft, {62, 24}, {66, 7}),
                                   {Type::Tag, Align::Left, Tone::Quiet});
    gui.prgsXP = kit::Bar(card, "prgsXP", Anchors::At(spot::kBottomLeft, {124, 16}, {132, 11}));
    // The text is a child of the bar and fills it, so it moves along with the bar.
    gui.lblPlayerXp = kit::Outlined(kit::Text(*gui.prgsXP, "lblPlayerXp", {}, {Type::Tag, Align::Center}));
    gui.effXP = Burst::Build(*gui.prgsXP, "effXP", Anchors::Around(spot::kCenter, {170, 110}), Tone::Ally);

    // Starts at 280, which leaves a gap of 8 after the card's width of 272.
    Sprite& trophies = kit::Panel(mains, "Trophies", Anchors::At(spot::kTopLeft, {116, kChipHeight}, {280, 0}));
    kit::Picture(trophies, "Icon", kChipIcon, "trophy");
    gui.lblTrophy = kit::Text(trophies, "lblTrophy", Anchors::Fill(48, 12, 10, 2), {Type::Value, Align::Left});
    gui.prgsTrophy = kit::Bar(trophies, "prgsTrophy", Anchors::At(spot::kBottomLeft, {54, 5}, {48, 8}), Tone::Gold);
    gui.effTrophy = Burst::Build(trophies, "effTrophy", kAroundIcon, Tone::Gold);
}

void GUITop::BuildEnergy(Widget& chip) {
    // The same centre as kAroundIcon, so the glow surrounds the energy icon.
    const Anchors glow = Anchors::Around(spot::kLeft, {56, 56}, {27, 0});
    // Sits on the chip's own object and needs both glow pictures before its first Update, which
    // uses them unchecked.
    auto& glowing = chip.Owner().Add<GUIEnergy>();
    glowing.sprGlowFull = kit::Picture(chip, "sprGlowFull", glow, "glow", Tone::Ally);
    glowing.sprGlowFill = kit::Picture(chip, "sprGlowFill", glow, "glow", Tone::Quiet);
    kit::Picture(chip, "Icon", kChipIcon, "energy");

    const Anchors line = Anchors::Fill(46, 12, 48, 2), gauge = Anchors::At(spot::kBottomLeft, {74, 5}, {46, 8});
    lblEnergyRemainingTime = kit::Text(chip, "lblEnergyRemainingTime", line, {Type::Value, Align::Right});
    // Takes the same place as the remaining time; UpdateGUIInfo shows one of the two and hides the
    // other.
    lblFull = kit::Text(chip, "lblFull", line, {Type::Value, Align::Right}, "Full");
    kit::Block(chip, "Track", gauge, Tone::Backdrop);
    // Covers the same rectangle as the track, so the part not filled leaves the track in view.
    prgEnergy = kit::Block(chip, "prgEnergy", gauge, Tone::Ally);
    prgEnergy->Fill = FillMode::FromLeft;
    // The first refresh therefore sees a jump from 0 to the real fill, which JustEnabled keeps
    // from setting off the effect.
    prgEnergy->FillAmount = 0;
    EnergyEffect = Burst::Build(chip, "EnergyEffect", kAroundIcon, Tone::Ally);
}

} // namespace redoubt
