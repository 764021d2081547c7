#pragma once

#include "battle/player/weapons/WeaponTuning.h"

namespace redoubt {

class WeaponBehavior;

/// Adds a gun to the holder, switched off and without a model.
WeaponBehavior& BuildWeapon(Object& holder, WeaponTuning tuning, PlayerScopes& scopes);

/// Gives it hands, model, clips and muzzle flash. Few guns are ever carried, so each waits for this until it is.
void BuildWeaponModel(WeaponBehavior& weapon);

} // namespace redoubt
