#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace redoubt {

class AudioSource;
class WeaponBehavior;

/// Every gun of the game, of which the player carries two into a strike and holds one at a time.
class PlayerWeapons final : public Component {
public:
    /// Loads the guns from the player's record, all put away.
    void Reset();
    void SelectFirstWeapon();
    /// Lowers the drawn gun and raises that one. An id that has no gun is ignored.
    void SelectWeapon(int index);
    /// Puts every gun away; safe to repeat.
    void Finish();
    /// Null for an id that has no gun.
    WeaponBehavior* Weapon(int id) const;

    void Update() override;

    /// By weapon id.
    std::vector<Ref<WeaponBehavior>> weaponOrder;
    /// The drawn gun, or from `Reset` on the one that will be drawn first.
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    /// Weapon ids.
    int firstWeapon = 0, backupWeapon = 1, currentWeapon = 0;
    /// When the last switch began. While it lasts no gun fires and no other switch begins.
    float switchTime = -16;
    bool switching = false;

    AudioClip changesnd{"gun_switch"};
    Ref<AudioSource> aSource;

private:
    Routine Switch(int index);
    void Hold(WeaponBehavior& weapon);
    void SelectNext();
    void PauseSoundWithGame();

    bool audioPaused = false;
};

} // namespace redoubt
