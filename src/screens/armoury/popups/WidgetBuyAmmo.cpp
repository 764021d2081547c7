/*
 * Turns the position of a slider into a number of packs, shows the rounds and the price that this
 * makes, and buys them on a click. SetData picks the gear and resets the slider. SliderChanged
 * then works out the packs and the total, and the click charges those stored values, so the player
 * pays what was last shown.
 */
#include "screens/armoury/popups/WidgetBuyAmmo.h"

#include "foundation/Saturate.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/scene/World.h"
#include "ui/Spending.h"
#include "ui/kit/Frames.h"

namespace redoubt {

// For a slider from 0 to 1: 0.25 gives 5.75, rounded to 6, so 12 packs; 1 gives 20, so 40 packs.
int WidgetBuyAmmo::PacksAt(float sliderValue) {
    return sliderValue < 0.01f ? 1 : 2 * RoundToInt(sliderValue * 19 + 1);
}

void WidgetBuyAmmo::BuildLayout() {
    const kit::Dialog dialog = kit::Popup(*this, {720, 392});
    lblTitle = dialog.Title;
    Widget& content = kit::Group(dialog.Body, "Content", Anchors::TopBand(180));
    icnMain = kit::Picture(kit::Panel(content, "Frame", Anchors::LeftBand(220), Surface::Raised), "icnMain",
                           Anchors::Fill(theme::kGap), "");

    Widget& choice = kit::Group(content, "Choice", Anchors::Fill(264, 0, 16, 0));
    Stack rows(Stack::From::Top, 0, 4);
    kit::Text(choice, "Caption", rows.Next(36), {Type::Body, Align::Center, Tone::Quiet}, "Slide to choose how many");
    lblAmmo = kit::Text(choice, "lblAmmo", rows.Next(64), {Type::Title, Align::Center});
    BuildSlider(choice, Anchors::BottomBand(12, 30));

    Button& spend =
        kit::BlankButton(dialog.Body, "btnSpend", Anchors::At(spot::kBottomRight, {280, 72}), ButtonKind::Main);
    spend.Clicked.Connect(*this, &WidgetBuyAmmo::btnSpend_Clicked);
    // Money is just the start value; SliderChanged sets the gear's own currency.
    lblPrice = kit::Price(spend, "lblPrice", Currency::Money);
}

void WidgetBuyAmmo::BuildSlider(Widget& parent, Anchors edges) {
    sldrMain = kit::Add<Slider>(parent, "sldrMain", edges);
    sldrMain->SpriteName = kSolidSprite;
    sldrMain->Tint = theme::ColorOf(Tone::Backdrop);
    sldrMain->Foreground = kit::Block(*sldrMain, "Fill", {}, Tone::Accent);
    sldrMain->Thumb = kit::Picture(*sldrMain, "Thumb", Anchors::Around(spot::kLeft, {36, 36}), "disc", Tone::Text);
    sldrMain->Changed.Connect(*this, &WidgetBuyAmmo::SliderChanged);
}

void WidgetBuyAmmo::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Comes before the early return, so that data of an unknown kind can't leave the previous gear
    // on sale.
    gear_.reset();
    const std::optional<GearKind> kind = GearKindNamed(DataText(0));
    if (!kind) return;
    gear_ = Gear{*kind, DataNumber(1)};
    lblTitle->Text = gear_->Name();
    icnMain->SpriteName = gear_->Picture();
    sldrMain->SetValue(0);
    // Called directly, so that the amount and the price follow the new gear even if the slider
    // already stood at 0.
    SliderChanged();
}

void WidgetBuyAmmo::SliderChanged() {
    if (!gear_) return;
    AmmoPacksToAdd = PacksAt(sldrMain->Value());
    // Multiplied in 64 bits, since 40 packs at 100,000,000 make 4,000,000,000, more than an int
    // holds.
    total_ = Saturate(std::int64_t{gear_->PackCost()} * AmmoPacksToAdd);
    lblAmmo->Text = Format("{0:N0}", std::int64_t{gear_->PackSize()} * AmmoPacksToAdd);
    lblPrice->SetPrice(gear_->PaidIn(), total_);
}

void WidgetBuyAmmo::btnSpend_Clicked() {
    Hide();
    if (gear_ && spending::CheckBalance(gear_->PaidIn(), total_)) {
        gear_->BuyPacks(AmmoPacksToAdd);
        System<Audio>().Play(AudioClip{"pickup_ammo"});
    }
    spending::ShowOutcome();
}

} // namespace redoubt
