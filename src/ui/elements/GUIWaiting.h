#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

/// A spinner that turns in steps for as long as it is switched on.
class GUIWaiting : public Component {
public:
    static GUIWaiting& Build(Widget& parent, std::string name, Anchors edges);

    /// Seconds, and degrees, per step.
    float IntervalTime = 0.1f, RotAmount = -45;

private:
    void OnEnable() override;
    Routine Turn();
};

} // namespace redoubt
