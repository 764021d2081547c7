#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace redoubt {

class DeviceToasts;
class Label;

/// The device's toasts, stacked up from the bottom bar. They take no touches.
class DeviceToastsView : public Component {
public:
    static void Build(Widget& parent, const DeviceToasts& toasts);

    explicit DeviceToastsView(const DeviceToasts& toasts) : toasts_(toasts) {}

private:
    struct Row {
        Ref<Widget> Group, Plate;
        Ref<Label> Text;
    };

    void LateUpdate() override;

    const DeviceToasts& toasts_;
    std::vector<Row> rows_;
};

} // namespace redoubt
