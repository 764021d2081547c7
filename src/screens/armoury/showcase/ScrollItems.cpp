/*
 * Draws the card of one piece of gear and passes its selection on to the showcase. A card is built
 * once and then given its gear by Initialize, again and again as the range changes, while
 * UpgadteGUI brings it up to date with the gear's record. A click on a weapon's card shows the
 * spinner and selects the card after a short delay; selecting clears the other cards and has the
 * showcase present the gear.
 */
#include "screens/armoury/showcase/ScrollItems.h"

#include "screens/armoury/showcase/GearShowcase.h"
#include "ui/elements/Decorations.h"
#include "ui/elements/GUIStars.h"
#include "ui/elements/GUIWaiting.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kLockedAlpha = 0.35f;
/// Seconds for which the spinner shows while a weapon's model is fetched.
constexpr float kSelectDelay = 0.1f;

} // namespace

Button& GearScrollItem::Card() const {
    return *Owner().Get<Button>();
}

void GearScrollItem::BuildLayout(GearShowcase& showcase) {
    showcase_ = showcase;
    // The kind is fixed from here on; the index stays open until Initialize, so nothing that reads
    // the record may run before that.
    gear_.Kind = showcase.Kind;
    Button& card = Card();
    sprBackHighlight = kit::Panel(card, "sprBackHighlight", {}, Surface::Raised);
    kit::Panel(*sprBackHighlight, "Outline", {}, Surface::Selection);
    icnMain = kit::Picture(card, "icnMain", Anchors::Fill(14, 38, 14, 26), "");
    lblName = kit::Text(card, "lblItemName", Anchors::BottomBand(26, 8, 12), {Type::Tag, Align::Center});
    Stars = GUIStars::Build(card, "Stars", Anchors::At(spot::kTop, {80, 16}, {0, -8}), GearShowcase::kStars);
    upgEffect = GUIUpgradeBotEffect::Build(card, "upgEffect");
    icnLock = kit::Picture(card, "icnLock", Anchors::At(spot::kCenter, {36, 36}, {0, 6}), "icon:lock", Tone::Text);
    // Both marks fit in one corner, as UpgadteGUI shows the plain check just for owned gear that
    // isn't equipped.
    const Anchors corner = Anchors::At(spot::kTopLeft, {22, 22}, {11, -9});
    icnOwned = kit::Picture(card, "icnOwned", corner, "icon:check", Tone::Quiet);
    objEquipted = kit::Picture(card, "objEquipted", corner, "icon:check_circle", Tone::Money);
}

void GearScrollItem::Initialize(int id) {
    gear_.Id = id;
    icnMain->SpriteName = gear_.Picture();
    lblName->Text = gear_.Name();
    // A reused card may still be highlighted for the gear it held before. Deselecting touches
    // neither the other cards nor the showcase.
    SetSelected(false);
    UpgadteGUI();
}

void GearScrollItem::UpgadteGUI() {
    const ClientWeapon& record = gear_.Record();
    const bool locked = record.Condition == ClientItemCondition::Locked;
    Stars->SetStarCount(record.Level);
    SetShown(*icnOwned, record.Level > 0 && !gear_.IsEquipped());
    SetShown(*objEquipted, gear_.IsEquipped());
    SetShown(*upgEffect, record.Condition == ClientItemCondition::Upgrading);
    SetShown(*icnLock, locked);
    icnMain->Alpha = locked ? kLockedAlpha : 1;
    lblName->Tint = theme::ColorOf(locked ? Tone::Quiet : Tone::Text);
}

void GearScrollItem::SetSelected(bool selected) {
    // Has to come first: it deselects every card, this one included, and would otherwise wipe out
    // the highlight set below.
    if (selected) showcase_->DeselectAll();
    selected_ = selected;
    SetShown(*sprBackHighlight, selected);
    if (selected) showcase_->Present(gear_.Id);
}

void GUIShowCaseWeaponScrollItem::BuildLayout(GearShowcase& showcase) {
    GearScrollItem::BuildLayout(showcase);
    Card().Clicked.Connect(*this, &GUIShowCaseWeaponScrollItem::btnWeaponScrollItem_Clicked);
    Widget& inside = kit::Group(Card(), "Badges", Anchors::Fill(12));
    NotifBuy = GUINotifBuy::Build(inside, "NotifBuy");
    NotifUpgrade = GUINotifUpgrade::Build(inside, "NotifUpgrade");
}

void GUIShowCaseWeaponScrollItem::UpgadteGUI() {
    GearScrollItem::UpgadteGUI();
    // At most one badge shows. Gear at level 0 that can be paid for gets the buy badge, a higher
    // level the upgrade badge, and gear that can't be paid for gets neither.
    const bool payable = gear_.CanPayForNextLevel(), owned = gear_.Record().Level > 0;
    SetShown(*NotifBuy, payable && !owned);
    SetShown(*NotifUpgrade, payable && owned);
}

void GUIShowCaseWeaponScrollItem::btnWeaponScrollItem_Clicked() {
    // Present hides the spinner again once SelectMe has run.
    SetShown(*showcase_->icnWaiting, true);
    CallAfter(kSelectDelay, [this] { SelectMe(); });
}

void GUIShowCaseWeaponScrollItem::SelectMe() {
    SetSelected(true);
}

void GUIShowCaseEquipmentScrollItem::BuildLayout(GearShowcase& showcase) {
    GearScrollItem::BuildLayout(showcase);
    Card().Clicked.Connect(*this, &GUIShowCaseEquipmentScrollItem::btnEquipmentScrollItem_Clicked);
}

void GUIShowCaseEquipmentScrollItem::Initialize(int id) {
    // A separate handle, because gear_ gets its new index only in the base call below.
    const Gear piece{GearKind::Equipment, id};
    // Equipment that costs nothing is taken at once, without the popup. This comes before the base
    // call, which draws the stars and marks from the record and would show the piece as not owned.
    // Pieces above level 0 are left alone, so filling the card again doesn't raise them further.
    if (piece.Record().Level == 0 && piece.NextCost() == 0) piece.Upgrade();
    GearScrollItem::Initialize(id);
}

} // namespace redoubt
