#pragma once

namespace redoubt {

class Object;
class PlayerAssets;

/// Builds the first-person rig below `parent`, which should be switched on only during a strike.
/// The caller initialises the result. Throws FileError for a bad content/weapons.json.
PlayerAssets& BuildPlayerRig(Object& parent);

} // namespace redoubt
