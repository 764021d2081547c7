#pragma once

#include "platform/widgets/Label.h"

namespace redoubt {

/// The smoothed frame rate in a corner of the screen, shown only while debugging.
class FPSDisplay final : public Component {
public:
    static FPSDisplay& Build(Widget& sheet);

    float fps = 60;

    void Update() override;

private:
    Ref<Label> label_;
};

} // namespace redoubt
