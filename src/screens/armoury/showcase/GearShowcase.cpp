/*
 * Runs what the weapon and the equipment showcase have in common: it fills a row of cards from a
 * range of gear and presents one piece with its stock, state and actions. SetData prepares the
 * cards and selects one; the card calls back into Present, which sets currentIndex_ and refreshes
 * the details and the model. The buttons act on that current gear, through popups that get its
 * index or its kind, or directly. The widgets come from BuildLayout, which has to run first.
 */
#include "screens/armoury/showcase/GearShowcase.h"

#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/scene/World.h"
#include "screens/armoury/showcase/GUIAddAmmoEffect.h"
#include "screens/armoury/showcase/ScrollItems.h"
#include "services/ads/VideoADManager.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/elements/GUIStars.h"
#include "ui/elements/GUIWaiting.h"
#include "ui/elements/ShowCaseRotatableItems.h"
#include "ui/kit/ModelStage.h"

namespace redoubt {
namespace {

using enum ClientItemCondition;

/// What sets the twins' requests apart.
struct Terms {
    Dic HurryTitle, HurryContent, BuyTitle, UpgradeTitle;
    const char* HurryReason;
    POPUP UpgradePopup;
    ADReason Video;
    /// Degrees: the side that a model first shows.
    float FirstAngle;
};

const Terms& TermsOf(GearKind kind) {
    static constexpr Terms kWeapon{
        Dic::hurry_weapon_title, Dic::hurry_weapon_content, Dic::buy_weapon,      Dic::upgrade_weapon,
        "WeaponHurry",           POPUP::WeaponUpgrade,      ADReason::WeaponAmmo, 120};
    static constexpr Terms kEquipment{
        Dic::hurry_equipt_title, Dic::hurry_equipt_content, Dic::buy_equipment,      Dic::upgrade_equipment,
        "EquiptHurry",           POPUP::EquiptUpgrade,      ADReason::EquipmentAmmo, 210};
    return kind == GearKind::Weapon ? kWeapon : kEquipment;
}

/// More cards than this make the row scroll.
constexpr int kCardsInView = 6;

// With 4 cards, card 1 spans 0.25 to 0.5 of the width. With 10, the divisor stays at 6, so card 6
// starts at 6/6, just past the right edge. The count must be above 0, which holds as RefreshItems
// places no card in an empty range.
Anchors CardPlace(int index, int count) {
    const auto share = [&](int edge) { return static_cast<float>(edge) / std::min(count, kCardsInView); };
    return {
        {share(index), theme::kGap / 2}, {0, theme::kMargin}, {share(index + 1), -theme::kGap / 2}, {1, -theme::kGap}};
}

/// The level that a running upgrade leaves, or the one that a purchase would bring.
int LevelToShow(const ClientWeapon& record) {
    // The record already counts the level being worked on: 3 gives 2, while 1 and 0 both give 0.
    if (record.Condition == Upgrading) return std::max(record.Level, 1) - 1;
    // Ready gear at level 0 gives 1, to show what buying it brings. In other conditions, such as
    // Locked, level 0 stays 0.
    return record.Condition == Ready ? std::max(record.Level, 1) : record.Level;
}

} // namespace

ShowCaseRotatableItems& GearShowcase::Turntable() const {
    return *stage_->Turntable;
}

void GearShowcase::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    first_ = std::max(DataNumber(0), 0);
    // Cut to the gear that exists. A range that lies wholly beyond it ends with first_ > last_,
    // which counts as empty from here on.
    last_ = std::min(DataNumber(1), Gear::Count(Kind) - 1);
    RefreshItems();
    GotoPosition();
    // Needs the cards that RefreshItems made, and comes after it because filling a card also
    // deselects it. Cards count from the start of the range: in 6 to 11, gear 8 is card 2.
    if (first_ <= last_) ScrollItems[FirstChoice() - first_]->SetSelected(true);
}

std::optional<int> GearShowcase::AskedFor() const {
    return widgetData.size() > 2 ? std::optional(DataNumber(2)) : std::nullopt;
}

int GearShowcase::FirstChoice() const {
    // An empty slot gives -1, which is never in the range because first_ is at least 0.
    const auto inSlot = [this](int slot) { return Gear::InSlot(Kind, slot).value_or(Gear{Kind, -1}).Id; };
    // In order of preference: the gear asked for, the one shown last, then those in slots 1 and 2.
    // If none is in the range, its first gear is taken.
    for (const int id : {AskedFor().value_or(-1), currentIndex_, inSlot(1), inSlot(2)})
        if (id >= first_ && id <= last_) return id;
    return first_;
}

void GearShowcase::RefreshItems() {
    const int count = last_ - first_ + 1;
    // The signed size matters, as an empty range can make the count negative: 8 to 5 gives -2.
    // Then no card is made and the existing ones are hidden.
    while (std::ssize(ScrollItems) < count) {
        Button& card = kit::BlankButton(*row_, Format("Item{0}", ScrollItems.size()), {}, ButtonKind::Tile);
        ScrollItems.emplace_back(AddItem(card.Owner()))->BuildLayout(*this);
    }
    for (int i = 0; i < std::ssize(ScrollItems); ++i) {
        GearScrollItem& item = *ScrollItems[i];
        SetShown(item, i < count);
        if (i >= count) continue;
        item.Owner().Get<Widget>()->Edges = CardPlace(i, count);
        item.Initialize(first_ + i);
    }
}

void GearShowcase::DeselectAll() {
    for (const Ref<GearScrollItem>& item : ScrollItems) item->SetSelected(false);
}

void GearShowcase::GotoPosition() {
    row_->ResetPosition();
}

void GearShowcase::Present(int id) {
    // Set before the rest, since the details and the model are both looked up through Current().
    currentIndex_ = id;
    UpdateGUIInfo();
    SetShown(*icnWaiting, false);
    // Back to the start angle, or the new model would appear turned as far as the last one was.
    Turntable().Angle = TermsOf(Kind).FirstAngle;
    stage_->Show(ModelOfCurrent());
}

// Only displays the amount; the record isn't changed here.
void GearShowcase::ShowReward(int amount) {
    effAddAmmo->ShowEffect(amount);
    System<Audio>().Play(AudioClip{"pickup_ammo"});
    UpdateGUIInfo();
}

void GearShowcase::UpdateGUIInfo() {
    // Without a range there is no card to refresh, and currentIndex_ may be left over from an
    // earlier one.
    if (first_ > last_) return;
    for (int i = 0; i <= last_ - first_; ++i) ScrollItems[i]->UpgadteGUI();

    const ClientWeapon& record = Current().Record();
    lblName->Text = Current().Name();
    Stars->SetStarCount(record.Level);
    ShowAmmo(record);
    ShowState(record);
    ShowDetails(LevelToShow(record));
}

void GearShowcase::ShowAmmo(const ClientWeapon& record) {
    const bool unlimited = Kind == GearKind::Weapon && record.Ammo >= Gear::kUnlimitedAmmo;
    SetShown(*lblInfAmmo, unlimited);
    SetShown(*lblAmmo, !unlimited);
    SetShown(*btnBuyAmmo, !unlimited && record.Level > 0 && record.Condition != Locked);
    // Unlimited rounds hide the buy button, so the equip button and its label take the whole row
    // instead of the right half.
    btnEquipt->Edges = lblEquipted->Edges = unlimited ? Anchors::Fill() : Column(1, 2);
    lblAmmo->Text = Format("{0:N0}", record.Ammo);
    // With a pack of 30, more than 60 rounds show in the text colour, 1 to 60 in the accent and 0
    // in the enemy colour. The 2LL keeps the doubling from overflowing an int.
    const bool plenty = record.Ammo > 2LL * Current().PackSize();
    lblAmmo->Tint = theme::ColorOf(plenty ? Tone::Text : record.Ammo > 0 ? Tone::Accent : Tone::Enemy);
}

void GearShowcase::ShowState(const ClientWeapon& record) {
    const bool upgrading = record.Condition == Upgrading, usable = record.Condition == Ready && record.Level > 0;
    SetShown(*lblEquipted, usable && Current().IsEquipped());
    SetShown(*btnEquipt, usable && !Current().IsEquipped());
    SetShown(*lblUpgrade, usable);
    // Locked gear shows this too; a click on it then tells the level needed instead of opening a
    // popup.
    SetShown(*lblBuy, !usable && !upgrading);

    SetShown(*icnLock, record.Condition == Locked);
    icnLock->Value->Text = Format(GameDic::tr(Dic::level_needed), Current().UnlockLevel());

    SetShown(*hurry_, upgrading);
    SetShown(*lblHurryTime, upgrading);
    // LastTime is read below as the end of a running upgrade, so it is used just while there is
    // one.
    if (!upgrading) return;
    lblHurryTime->Value->Text = GUIManager::TimeToString(record.LastTime - GameManager::CurrentTimeRough());
    lblHurryGoldAmnt->Value->Text = std::to_string(spending::HurryPrice(record.LastTime));
}

void GearShowcase::AskForNextLevel() {
    const Gear gear = Current();
    const ClientWeapon& record = gear.Record();
    const Terms& terms = TermsOf(Kind);
    if (record.Condition == Upgrading) {
        spending::AskToHurry(terms.HurryTitle, terms.HurryContent, record.LastTime, terms.HurryReason, gear.Id);
    } else if (record.Condition == Locked) {
        GUIManager::ShowToast(Format(GameDic::tr(Dic::level_needed), gear.UnlockLevel()));
    } else if (record.Condition == Ready && spending::CheckLevels(gear.IsAtTopLevel(), gear.NextUnlockLevel())) {
        // Level 0 means not yet bought, so the same popup sells the gear under another title. It
        // reads the index first and the title second.
        const Dic title = record.Level == 0 ? terms.BuyTitle : terms.UpgradeTitle;
        GUIManager::ShowPopup(terms.UpgradePopup, Format("{0}#{1}", gear.Id, GameDic::tr(title)));
    }
    UpdateGUIInfo();
}

void GearShowcase::btnEquipt_Clicked() {
    // The popup needs just the kind; its answer comes back through btnSlot1_Clicked or
    // btnSlot2_Clicked, which equip the current gear.
    GUIManager::ShowPopup(POPUP::SelectSlot, NameOf(Kind));
}

void GearShowcase::EquipIn(int slot) {
    Current().Equip(slot);
    System<Audio>().Play(AudioClip{"gun_ready"});
    UpdateGUIInfo();
}

void GearShowcase::btnBuyAmmo_Clicked() {
    GUIManager::ShowPopup(POPUP::BuyAmmo, Format("{0}#{1}", NameOf(Kind), currentIndex_));
}

void GearShowcase::btnVidAmmo_Clicked() {
    VideoADManager::ShowRewardVideo(TermsOf(Kind).Video, currentIndex_);
}

} // namespace redoubt
