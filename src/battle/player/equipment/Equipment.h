#pragma once

#include "foundation/database/ItemRows.h"

namespace redoubt {

class Object;

/// Throws a frag, smoke or flash grenade along the player's view and returns it. The caller takes the charge.
Object& ThrowGrenade(EquiptData::Piece piece);

/// Sends the drone up above the player, where it hovers and lights the ground until the strike ends. It does not
/// fight. One that is out stays where it is.
void SendDrone();

/// A piece's first and second property at the player's level of it.
float EquipmentProp1(EquiptData::Piece piece);
float EquipmentProp2(EquiptData::Piece piece);

} // namespace redoubt
