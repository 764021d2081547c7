/*
 * Keeps the guns by id and moves the player from one to another. A switch runs as a routine that
 * lowers the drawn gun, waits, puts it away and raises the next, while `switchTime` holds off
 * further switches until the whole movement is over. `Reset` has to come before a selection, since
 * it marks the carried guns and chooses the one held first.
 */
#include "battle/player/weapons/PlayerWeapons.h"

#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/Readouts.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/motion/Ironsights.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "battle/player/weapons/WeaponTemplate.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// Seconds from the press: until the next gun shows, and until the switch is over.
constexpr float kLowerSeconds = 0.2f, kSwitchSeconds = 0.87f;
constexpr float kLoweredHeight = -0.4f;

} // namespace

WeaponBehavior* PlayerWeapons::Weapon(int id) const {
    return id >= 0 && id < std::ssize(weaponOrder) ? weaponOrder[id].Get() : nullptr;
}

void PlayerWeapons::Reset() {
    Finish();
    for (int id = 0; id < std::ssize(weaponOrder); ++id)
        if (Weapon(id)) Weapon(id)->Reset(id);

    // A slot may name a gun that is newer than this game; the other one is then drawn first.
    firstWeapon = GameManager::Client.weapon_slot_1 - 1;
    // Slots count from 1 and ids from 0, so a slot of 0 gives -1, for which `Weapon` returns null.
    backupWeapon = GameManager::Client.weapon_slot_2 - 1;
    // The last gun held stays current, so the first weapon comes second here. If it has no gun,
    // the backup remains held.
    for (const int id : {backupWeapon, firstWeapon}) {
        WeaponBehavior* weapon = Weapon(id);
        if (!weapon) continue;
        if (!weapon->weaponMesh) BuildWeaponModel(*weapon);
        weapon->haveWeapon = true;
        Hold(*weapon);
    }
    if (!CurrentWeaponBehaviorComponent) return;
    readouts::ShowWeapon(CommonDB::Weapons[currentWeapon]);
    CurrentWeaponBehaviorComponent->UpdateBulletsInfo();
}

void PlayerWeapons::Finish() {
    // A switch still in its wait would otherwise wake up and raise a gun after all were put away.
    StopRoutines();
    for (const Ref<WeaponBehavior>& weapon : weaponOrder)
        if (weapon) weapon->Finish();
}

void PlayerWeapons::Hold(WeaponBehavior& weapon) {
    currentWeapon = weapon.weaponID;
    CurrentWeaponBehaviorComponent = weapon;
    // The sights keep their own reference to the gun, which must change together with the current
    // one.
    PlayerAssets::Me->IronsightsComponent->WeaponBehaviorComponent = weapon;
}

void PlayerWeapons::SelectFirstWeapon() {
    SelectWeapon(Weapon(firstWeapon) ? firstWeapon : backupWeapon);
}

void PlayerWeapons::SelectWeapon(int index) {
    if (Weapon(index) && Weapon(index)->haveWeapon) StartRoutine(Switch(index));
}

Routine PlayerWeapons::Switch(int index) {
    const PlayerAssets& rig = *PlayerAssets::Me;
    Ironsights& sights = *rig.IronsightsComponent;
    readouts::ShowWeapon(CommonDB::Weapons[index]);
    rig.FPSPlayerComponent->zoomed = false;
    switchTime = Time().Now - Time().Delta;
    // `Update` works this out again each frame; setting it here makes it true at once for whoever
    // asks before then.
    switching = true;
    aSource->Clip = changesnd;
    aSource->Play();
    // Does nothing if the held gun is not out yet, so the first draw of a strike can take the same
    // path as a later switch.
    CurrentWeaponBehaviorComponent->Lower();
    sights.switchMove = kLoweredHeight;

    co_await Seconds{kLowerSeconds};

    // The old gun must be put away before `Hold` replaces the reference to it.
    CurrentWeaponBehaviorComponent->Finish();
    Hold(*Weapon(index));
    sights.DropGun();
    CurrentWeaponBehaviorComponent->Raise();
}

void PlayerWeapons::Update() {
    switching = Time().Now < switchTime + kSwitchSeconds;
    PauseSoundWithGame();

    bool& pressed = PlayerAssets::Me->InputComponent->selectNextPress;
    const Ref<WeaponBehavior>& drawn = CurrentWeaponBehaviorComponent;
    // The press is not cleared on this path, so one made during a switch is still there to be
    // looked at in later frames.
    if (!pressed || switching || !drawn || !drawn->IsRunning() || drawn->shooting) return;
    pressed = false;
    SelectNext();
}

void PlayerWeapons::SelectNext() {
    const int count = static_cast<int>(weaponOrder.size());
    // With 10 guns and id 8 drawn, this tries 9, then 0 to 7. It stops short of the drawn gun, so
    // nothing happens if no other is carried.
    for (int step = 1; step < count; ++step) {
        const WeaponBehavior* next = Weapon((currentWeapon + step) % count);
        if (next && next->haveWeapon) return SelectWeapon(next->weaponID);
    }
}

void PlayerWeapons::PauseSoundWithGame() {
    if (Time().Scale <= 0 && aSource->IsPlaying()) {
        aSource->Pause();
        audioPaused = true;
    } else if (Time().Scale > 0 && std::exchange(audioPaused, false)) {
        // Clearing the flag while testing it resumes the sound once, and leaves alone a sound that
        // was not paused here.
        aSource->Play();
    }
}

} // namespace redoubt
