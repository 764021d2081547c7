/*
 * Adds up a yaw angle over time and sets the object's whole local rotation from it, so a tilt set
 * elsewhere is overwritten.
 */
#include "ui/elements/ShowCaseRotatableItems.h"

#include "platform/scene/Object.h"

namespace redoubt {

void ShowCaseRotatableItems::Update() {
    Angle += SpeedMultiplyer * Time().Delta;
    Owner().SetLocalRotation(Euler(0, Angle, 0));
}

} // namespace redoubt
