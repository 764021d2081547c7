/*
 * Turns presses and keys on the battle screen into requests to the player, and gives the player
 * health, rounds and armour. The change, zoom, crouch, reload and go handlers only leave flags on
 * the player's input component. The two equipment buttons meet in `LaunchEquipment`, which uses
 * the piece, takes a charge and redraws both slots. `UpdateControls` tints the toggles from those
 * same flags and hands the input system a fresh set of desktop controls, made from the buttons on
 * show. Nearly everything here reaches through `PlayerAssets::Me`, so the player must exist first.
 */
#include "battle/hud/StrikeEffects.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/GUILookTouchPad.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/controls/TouchPads.h"
#include "battle/player/equipment/Equipment.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// The share of a full charge that an armour pickup restores.
constexpr float kArmourPickup = 0.3f;

InputControl& Asks() {
    return *PlayerAssets::Me->InputComponent;
}

FPSPlayer& Player() {
    return *PlayerAssets::Me->FPSPlayerComponent;
}

void ShowSlot(int slot, Button& button, Sprite& icon, Label& charges) {
    const EquiptData* piece = CommonDB::EquipmentInSlot(slot);
    SetShown(button, piece != nullptr);
    if (!piece) return;
    // `at` throws for a missing entry, so a piece that sits in a slot needs its record in
    // `equipments_data`.
    const int left = GameManager::Client.equipments_data.at(piece->UID).Ammo;
    icon.SpriteName = Format("equipt ({0})", piece->SpriteNo);
    charges.Text = Format("{0:N0}", left);
    // A slot without charges stays on screen and still shows its zero.
    button.Interactable = left > 0;
}

void ShowToggle(const Button& button, bool isOn) {
    button.Owner().Child("Icon").Get<Widget>()->Tint = theme::ColorOf(isOn ? Tone::Accent : Tone::Text);
}

} // namespace

void WidgetStrike::btnChangeWeapon_Clicked() {
    Asks().selectNextPress = true;
}

void WidgetStrike::btnZoom_Clicked() {
    Asks().zoomHold = !Asks().zoomHold;
}

void WidgetStrike::btnCrouch_Clicked() {
    Asks().crouchHold = !Asks().crouchHold;
}

void WidgetStrike::btnReload_Clicked() {
    Asks().reloadPress = true;
}

void WidgetStrike::btnGo_Clicked() {
    Asks().teamMovePress = true;
}

void WidgetStrike::btnEquipt1_Clicked() {
    // The stored slot number is one above the piece's ID: 3 launches piece 2. `ShowEquipment`
    // passes the same number on unshifted.
    LaunchEquipment(GameManager::Client.equipt_slot_1 - 1);
}

void WidgetStrike::btnEquipt2_Clicked() {
    LaunchEquipment(GameManager::Client.equipt_slot_2 - 1);
}

bool WidgetStrike::IsOfferingRetreat() const {
    return retreatDialog_->Owner().IsActiveSelf();
}

void WidgetStrike::ToggleRetreat() {
    // An open dialog can be closed at any time, but none opens once the battle is finishing.
    SetShown(*retreatDialog_, !IsOfferingRetreat() && !PrepareToFinish);
}

void WidgetStrike::LaunchEquipment(int equiptID) {
    if (PrepareToFinish || !CommonDB::Equipments.Has(equiptID)) return;
    // Held by reference, so that the decrement below changes the stored count.
    int& charges = GameManager::Client.equipments_data.at(equiptID).Ammo;
    if (charges < 1) return;

    switch (equiptID) {
    case EquiptData::kFrag:
    case EquiptData::kSmoke:
    case EquiptData::kFlash: ThrowGrenade(static_cast<EquiptData::Piece>(equiptID)); break;
    case EquiptData::kHealingKit: ShowHealthEffect(RoundToInt(EquipmentProp1(EquiptData::kHealingKit))); break;
    case EquiptData::kDrone: SendDrone(); break;
    default: TarnelDebug::LogError("Unknown Equipment");
    }
    --charges;
    ShowEquipment();
}

void WidgetStrike::ShowEquipment() {
    ShowSlot(GameManager::Client.equipt_slot_1, *btnEquipt1, *icnEquipt1, *lblEquipt1Ammo);
    ShowSlot(GameManager::Client.equipt_slot_2, *btnEquipt2, *icnEquipt2, *lblEquipt2Ammo);
}

void WidgetStrike::ShowHealthEffect(int healthAmnt) {
    // A bullet still in the air when the player falls must not raise the dead.
    if (Player().IsDead()) return;
    SampleHealthEffect->Show(healthAmnt);
    Player().HitPoints += static_cast<float>(healthAmnt);
    Player().UpdateGUI();
}

void WidgetStrike::ShowAmmoEffect() {
    const PlayerWeapons& weapons = *PlayerAssets::Me->WeaponsComponent;
    WeaponBehavior* gun = weapons.Weapon(weapons.currentWeapon);
    if (!gun) return;
    const int rounds = CommonDB::Weapons[weapons.currentWeapon].MinAmmoPerBuy;
    gun->ammo += rounds;
    gun->UpdateBulletsInfo();
    SampleAmmoEffect->Show(rounds);
}

void WidgetStrike::ShowArmorEffect() {
    // At 0.85 the gain is 0.15 rather than 0.3: the share stops at 1, and the pop-up shows what
    // was really added.
    const float gain = std::min(kArmourPickup, 1 - Player().KevlarPercent);
    Player().KevlarPercent += gain;
    Player().UpdateGUI();
    SampleArmorEffect->Show(RoundToInt(gain * FPSPlayer::ArmorCapacity()));
}

void WidgetStrike::UpdateControls() {
    // The tint follows the flag and not the press, so a change made elsewhere shows as well.
    ShowToggle(*icnZoom, Asks().zoomHold);
    ShowToggle(*btnCrouch, Asks().crouchHold);

    Input& input = System<Input>();
    // While the game's time stands still, the pause key leaves the dialog as it is.
    if (input.ButtonDown(NamedButton::Pause) && Time().Scale > 0) ToggleRetreat();
    input.SetDesktopControls(input.IsDesktop && !PrepareToFinish ? KeysAndMouse() : DesktopControls{});
}

DesktopControls WidgetStrike::KeysAndMouse() const {
    DesktopControls controls = PadDesktopControls();
    if (!controls.LookPad) return {};
    // Whatever covers the look pad or stops the game wants a tap, and so needs the pointer.
    const Widget* underLook = System<Widgets>().WidgetAt(*controls.LookPad);
    if (underLook != GUIManager::Me->LookTouchPadComponent.Get() || Time().Scale == 0) return {};

    // A button that is off takes its key with it, so an empty equipment slot does not answer to
    // its digit.
    for (const auto& [key, button] : keys_)
        if (button->Owner().IsActive()) controls.Buttons.push_back({key, button->SpotToScreen(spot::kCenter)});
    return controls;
}

} // namespace redoubt
