/*
 * Makes a spinner picture and turns it in an endless routine, which OnEnable starts.
 */
#include "ui/elements/GUIWaiting.h"

#include "ui/kit/Kit.h"

namespace redoubt {

GUIWaiting& GUIWaiting::Build(Widget& parent, std::string name, Anchors edges) {
    return kit::Picture(parent, std::move(name), edges, "spinner", Tone::Accent).Owner().Add<GUIWaiting>();
}

void GUIWaiting::OnEnable() {
    StartRoutine(Turn());
}

Routine GUIWaiting::Turn() {
    for (;;) {
        // Each step multiplies the last rotation, so normalizing keeps rounding errors from piling
        // up. At -45 degrees and 0.1 seconds a full turn takes eight steps, about 0.8 seconds.
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(0, 0, RotAmount)));
        co_await Seconds{IntervalTime};
    }
}

} // namespace redoubt
