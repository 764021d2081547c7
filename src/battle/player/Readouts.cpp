/*
 * Writes the player's state to the battle screen, so that the rig's code need not know its labels.
 * Every function looks the screen up afresh and returns early when there is none, which lets the
 * rig run without it. Connect works the other way, handing the rig the screen parts that it drives
 * itself.
 */
#include "battle/player/Readouts.h"

#include "battle/hud/GUICrossHair.h"
#include "battle/hud/GUIHitmanager.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt::readouts {
namespace {

WidgetStrike* BattleScreen() {
    return GUIManager::Me ? GUIManager::Me->StrikeHUD.Get() : nullptr;
}

} // namespace

void Connect(PlayerAssets& rig) {
    WidgetStrike* screen = BattleScreen();
    if (!screen) return;
    rig.CrossHairControler = screen->Owner().GetInChildren<GUICrossHair>();
    rig.Hitmanager = screen->Owner().GetInChildren<GUIHitmanager>();
}

void ShowHealth(float hitPoints, float armor) {
    WidgetStrike* screen = BattleScreen();
    if (!screen) return;
    // Fractions are cut off, not rounded: 99.9 shows as 99, and a player with 0.5 left still lives
    // while the label reads 0.
    screen->lblHealth->Text = Format("{0:N0}", TruncateToInt(hitPoints));
    screen->lblArmor->Text = Format("{0:N0}", TruncateToInt(armor));
}

void ShowWeapon(const WeaponData& weapon) {
    WidgetStrike* screen = BattleScreen();
    if (!screen) return;
    screen->icnWeapon->SpriteName = Format("weapon ({0})", weapon.SpriteNo);
    screen->lblWeaponName->Text = weapon.Name;
}

void ShowAmmo(int inMagazine, int magazineSize, int reserve) {
    WidgetStrike* screen = BattleScreen();
    if (!screen) return;
    screen->lblAmmo->Text = Format("{0:N0}", inMagazine);
    screen->prgAmmo->SetValue(Fraction(inMagazine, magazineSize));
    // A reserve above the counted maximum stands for endless ammunition. The number is still
    // written, but hidden in favour of the icon, so exactly one of the two shows.
    const bool unlimited = reserve > WeaponBehavior::kMostCountedAmmo;
    screen->lblAmmoRemaining->Text = Format("{0:N0}", reserve);
    SetShown(*screen->lblAmmoRemaining, !unlimited);
    SetShown(*screen->icnInfAmmo, unlimited);
}

void ReportDeath() {
    if (WidgetStrike* screen = BattleScreen()) screen->PrepareToFinishBattle();
}

} // namespace redoubt::readouts
