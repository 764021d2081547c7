/*
 * Takes a hit off the health and calls OnDead on the hit that empties it.
 */
#include "battle/bots/Character.h"

namespace redoubt {

void Character::ApplyDamage(float damage, bool, Character*, Object*, Vec3, BotBodyPart::BodyMaterial) {
    if (IsDead()) return;
    HitPoints -= damage;
    if (IsDead()) OnDead();
}

} // namespace redoubt
