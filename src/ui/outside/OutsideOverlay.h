#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

/// Draws what the outside services put over the game: the wait for a video, and the desktop's stand-ins for an
/// advertisement and for the device's dialogs and toasts. It has a widget root of its own, above all others, because a
/// dialog must show even when start-up has failed and the rest of the interface is off.
class OutsideOverlay : public Component {
public:
    /// The object survives scene loads. Each panel is made as it opens, so the language may be chosen later.
    static OutsideOverlay& Build(World& world);

    /// While this holds, the back key and the touches belong to the overlay.
    static bool CoversGame(World& world);

private:
    /// A panel that exists only while it has something to show. Later ones lie over earlier ones.
    enum class Part { Waiting, Advertisement, Dialog, Toasts };

    void LateUpdate() override;
    /// The new, empty panel when one has just opened; otherwise null.
    Widget* Keep(Part part, bool shown);

    Ref<Widget> panels_[4];
};

} // namespace redoubt
