/*
 * Declares a component that remembers the text it shows, to tell a new top dialog from the one
 * already on screen.
 */
#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

class DeviceDialogs;
struct DeviceDialog;

/// The topmost of the device's dialogs.
class DeviceDialogView : public Component {
public:
    static void Build(Widget& parent, DeviceDialogs& dialogs);

    explicit DeviceDialogView(DeviceDialogs& dialogs) : dialogs_(dialogs) {}

private:
    void LateUpdate() override;
    void BuildBox(const DeviceDialog& dialog);

    // Held by reference, so the dialogs must outlive the view.
    DeviceDialogs& dialogs_;
    Ref<Widget> box_;
    std::string title_, content_;
};

} // namespace redoubt
