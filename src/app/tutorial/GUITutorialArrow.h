#pragma once

#include <array>

#include "ui/elements/Motion.h"

namespace redoubt {

/// Three chevrons that nudge toward their parent, in real time.
class GUITutorialArrow : public Component {
public:
    static GUITutorialArrow& Build(Widget& parent);

    /// `side` is the parent's top or bottom.
    void PointAtParentFrom(Vec2 side);

    /// A frame that pulses with the arrow. Optional.
    Ref<Widget> ButtonHollow;

private:
    void Update() override;

    Ref<Widget> box_;
    std::array<Ref<Widget>, 3> Tails;
    Motion curvTails{Swing(0, 1), 1.4f};
};

} // namespace redoubt
