#pragma once

#include "platform/input/DesktopDriver.h"

namespace redoubt {

class Widget;

/// Covers `screen` with the move pad on the left and the look pad, with its shoot button, on the right, and makes
/// them the screen manager's. What is added to `screen` afterwards lies over them.
void AddTouchPads(Widget& screen);

/// Outside a strike and its preparation, the pads' axes read 0.
bool PadsAreLive();

/// Where keys and mouse find the two pads. It has no buttons yet.
DesktopControls PadDesktopControls();

} // namespace redoubt
