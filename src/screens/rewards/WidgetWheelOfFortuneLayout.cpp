/*
 * Builds the wheel on the left of the popup and its messages and button on the right. Widgets for
 * different stages lie in the same place, and the refresh shows those that fit the stage. The
 * members stored here are what the spin later turns, blinks, plays and restarts, so the layout has
 * to be built before any of that runs.
 */
#include "screens/rewards/WidgetWheelOfFortune.h"
#include "ui/elements/Burst.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetWheelOfFortune::BuildLayout() {
    constexpr float kWheel = 520;
    RefreshesEachSecond = true;
    Widget& body = kit::Popup(*this, {900, kWheel + 116}, "Wheel of fortune").Body;
    BuildWheel(kit::Group(body, "Wheel", Anchors::LeftBand(kWheel)));
    BuildControls(kit::Group(body, "Controls", Anchors::Fill(kWheel + theme::kPadding, 0, 0, 0)));
    audSpinning = Owner().Add<AudioSource>(AudioClip{"wheel_tick"});
}

void WidgetWheelOfFortune::BuildWheel(Widget& stage) {
    kit::Picture(stage, "Rim", {}, "wheel rim");
    backLamps = kit::Picture(stage, "backLamps", {}, "wheel lamps");
    // The labels and pictures of the sectors are children of this face and turn with it. The rim,
    // the lamps and the pointer hang on the stage, so they stand still.
    Spinner = kit::Picture(stage, "Spinner", {}, "wheel face");
    for (int sector = 0; sector < kSectors; ++sector) {
        // Sectors run clockwise, so that a turn of 30 degrees times a sector's number brings it under the pointer.
        Widget& spoke = kit::Group(*Spinner, "Sector");
        // Sector 3 is set at -90 degrees, and the spin leaves the face at 90, so the two cancel
        // and the sector ends upright at the top.
        SetTurn(spoke, -kSectorDegrees * static_cast<float>(sector));
        WheelSections[sector] = {kit::Outlined(kit::Text(spoke, "lblValue", Anchors::At(spot::kTop, {90, 30}, {0, -36}),
                                                         {Type::Value, Align::Center})),
                                 kit::Picture(spoke, "sprMain", Anchors::At(spot::kTop, {68, 68}, {0, -68}), "")};
    }
    kit::Picture(stage, "Pointer", Anchors::At(spot::kTop, {44, 44}, {0, 8}), "wheel pointer");

    // Heights count from the bottom, so 0.82 centres this burst near the top, over the sector that
    // has won.
    const Anchors prize = Anchors::Around({0.5f, 0.82f}, {260, 260});
    objPrizeParticle = Burst::Build(stage, "objPrizeParticle", prize, Tone::Text, 1);
    objGoldParticle = Burst::Build(stage, "objGoldParticle", Anchors::Fill(-60), Tone::Gold, 1.4f);
    objMoneyParticle = Burst::Build(stage, "objMoneyParticle", Anchors::Fill(-60), Tone::Money, 1.4f);
}

void WidgetWheelOfFortune::BuildControls(Widget& side) {
    const Anchors message = Anchors::Fill(0, 250, 0, 60);
    const TextLook look{Type::Heading, Align::Center};
    objWinPrize = kit::Paragraph(side, "objWinPrize", message, look, "Watch a video and spin. Every sector wins!");
    // Starts without text, as the refresh writes the countdown into it.
    objComebakLater = kit::Paragraph(side, "objComebakLater", message, look);

    Sprite& glow = kit::Picture(side, "objBtnGlow", Anchors::BottomBand(200, 84, -30), "glow", Tone::Accent);
    glow.KeepAspect = false;
    objBtnGlow = glow;
    btnMain = kit::BlankButton(side, "btnMain", Anchors::BottomBand(88, 140), ButtonKind::Main);
    btnMain->Clicked.Connect(*this, &WidgetWheelOfFortune::BtnMain_Clicked);
    // The ink is chosen to suit the button, so the button has to exist first.
    const TextLook caption{Type::Heading, Align::Center, kit::InkOn(*btnMain)};
    // The three captions fill the same space, and the refresh leaves one of them visible.
    objView = kit::Text(*btnMain, "objView", Anchors::Fill(12), caption, "WATCH VIDEO");
    objSpin = kit::Text(*btnMain, "objSpin", Anchors::Fill(12), caption, "SPIN");
    objOK = kit::Text(*btnMain, "objOK", Anchors::Fill(12), caption, "OK");
}

} // namespace redoubt
