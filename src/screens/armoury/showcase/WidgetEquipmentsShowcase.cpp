/*
 * Puts equipment into the showcase, with a separate treatment for the body armour. ShowDetails
 * chooses between the two on each call: a piece with a stock keeps its ammo row, while the armour
 * gives that up for a charge, drawn by ShowCharge. Both read kevlar_percent from the shared client
 * record, which also decides whether the recharge button or the "Charged" label is visible. A
 * recharge passes a balance check before its packet goes out.
 */
#include "screens/armoury/showcase/WidgetEquipmentsShowcase.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "screens/armoury/showcase/ScrollItems.h"
#include "ui/Spending.h"
#include "ui/elements/Burst.h"

namespace redoubt {
namespace {

constexpr int kFullCharge = 100;
// Indexed by CurrentEquiptIndex, so the order has to match the rows of CommonDB::Equipments.
const Table<const char*> kModels{"gear/armour", "gear/frag", "gear/smoke", "gear/flash", "gear/kit", "gear/drone"};

} // namespace

void WidgetEquipmentsShowcase::BuildDetails(Widget& stats, Widget& actions) {
    stats_.Build(stats, theme::kGap);

    btnCharge = kit::BlankButton(actions, "btnCharge", Column(0, 2), ButtonKind::Plain);
    btnCharge->Clicked.Connect(*this, &WidgetEquipmentsShowcase::btnCharge_Clicked);
    Widget& face = kit::Group(*btnCharge, "Face", Anchors::Fill(10, 4, 10, 4));
    kit::Text(face, "Caption", Cell(0, 1, 2, 0), {Type::Tag, Align::Center}, "Recharge");
    lblChargeCost = kit::AmountText(face, "lblChargeCost", Cell(1, 1, 2, 0), {Type::Value, Align::Center}, "gold");

    // Shares its column with btnCharge. ShowDetails shows at most one of them, and neither for a
    // piece other than the armour.
    lblCharge = kit::Panel(actions, "Charged", Column(0, 2), Surface::Inset);
    kit::Text(*lblCharge, "lblCharge", Anchors::Fill(10), {Type::Value, Align::Center, Tone::Ally}, "Charged");
    ChargeEffect = Burst::Build(stats_.First(), "ChargeEffect", Anchors::At(spot::kCenter, {280, 280}), Tone::Accent);
}

GearScrollItem& WidgetEquipmentsShowcase::AddItem(Object& card) {
    return card.Add<GUIShowCaseEquipmentScrollItem>();
}

std::string WidgetEquipmentsShowcase::ModelOfCurrent() const {
    return kModels[CurrentEquiptIndex];
}

// A request for index 0 becomes no request, while 3 passes through unchanged. To open on the
// armour, a caller sets CurrentEquiptIndex instead, as the loadout screen does.
std::optional<int> WidgetEquipmentsShowcase::AskedFor() const {
    const std::optional<int> asked = GearShowcase::AskedFor();
    return asked == 0 ? std::nullopt : asked;
}

void WidgetEquipmentsShowcase::ShowDetails(int level) {
    const bool armour = CurrentEquiptIndex == EquiptData::kArmour;
    const bool charged = GameManager::Client.kevlar_percent >= kFullCharge;
    stats_.Show(CommonDB::Equipments[CurrentEquiptIndex], level);
    StatRow& first = stats_.First();
    first.lblValue->Tint = first.prgCurrent->Foreground->Tint = theme::ColorOf(armour ? Tone::Accent : Tone::Ally);
    SetShown(*ammoRow_, !armour);
    SetShown(*btnCharge, armour && !charged);
    SetShown(*lblCharge, armour && charged);
    // Has to follow stats_.Show, because it writes the charge over the first row.
    if (armour) ShowCharge();
}

void WidgetEquipmentsShowcase::ShowCharge() {
    SetShown(*btnBuyAmmo, false);
    SetShown(*btnEquipt, false);
    SetShown(*lblEquipted, true);
    // Prop2 at the armour's level is its full capacity. With a capacity of 150 and a charge of 40
    // percent, the row reads 60 out of 150.
    const float capacity = CommonDB::Equipments[EquiptData::kArmour].Prop2[Current().Record().Level];
    stats_.First().Show("{0:N0}", Fraction(GameManager::Client.kevlar_percent, kFullCharge) * capacity, capacity);
    lblChargeCost->SetPrice(Currency::Gold, PacketManager::KevlarChargeCost());
}

void WidgetEquipmentsShowcase::btnCharge_Clicked() {
    if (spending::CheckBalance(Currency::Gold, PacketManager::KevlarChargeCost())) {
        PacketManager::KevlarCharge();
        System<Audio>().Play(AudioClip{"pickup_armor"});
        // Switching it off first makes the next line a real activation even when the effect is
        // still on from an earlier recharge.
        ChargeEffect->SetActive(false);
        ChargeEffect->SetActive(true);
    }
    // Runs whether or not the balance was enough, so a refused recharge is reported too.
    spending::ShowOutcome();
}

} // namespace redoubt
