#pragma once

#include "battle/base/overlays/BaseOverlay.h"

namespace redoubt {

/// The name of the bomb case or the safe, over it in the base's views.
class GUISpecialTowerOverlayEffect final : public BaseOverlay {
public:
    /// It starts switched off.
    static GUISpecialTowerOverlayEffect& Build(Widget& sheet, const BaseObject& special);
};

} // namespace redoubt
