#pragma once

namespace redoubt {

class PlayerAssets;
struct WeaponData;

/// What the rig writes on the battle screen. Each does nothing in a world without that screen.
namespace readouts {

/// Finds the rig's crosshair and hit marks on the screen.
void Connect(PlayerAssets& rig);
void ShowHealth(float hitPoints, float armor);
void ShowWeapon(const WeaponData& weapon);
void ShowAmmo(int inMagazine, int magazineSize, int reserve);
void ReportDeath();

} // namespace readouts
} // namespace redoubt
