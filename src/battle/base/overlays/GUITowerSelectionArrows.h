#pragma once

#include <array>

#include "ui/elements/Motion.h"

namespace redoubt {

/// Four arrows round a selected object, which breathe outward and inward together.
class GUITowerSelectionArrows final : public Component {
public:
    /// They lie just outside the sides of `parent`.
    static GUITowerSelectionArrows& Build(Widget& parent);

    void Update() override;

private:
    /// Left, right, bottom, top.
    std::array<Ref<Widget>, 4> Arrows;
    Motion AnimCurve{Swing(0, 1), 1.4f, 7};
};

} // namespace redoubt
