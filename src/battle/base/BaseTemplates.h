#pragma once

namespace redoubt {

class DefendTower;
class Object;
class SpecialTower;

// Each makes a child of `parent` that is switched off. Call `Initialize` next.
DefendTower& BuildDefendTower(Object& parent);
SpecialTower& BuildSpecialTower(Object& parent);

} // namespace redoubt
