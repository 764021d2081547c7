#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

/// How far a panned picture must reach past each edge of its frame, in UI units; a negative value may stay uncovered.
struct Overhang {
    float Left, Bottom, Right, Top;
};

/// Moves `picture`, whose centre hangs on one point of `frame`, by that many pixels and keeps it within its bounds.
/// Along an axis on which the picture is too small for them, it stays where it is.
void Pan(Widget& picture, const Widget& frame, Vec2 pixels, Overhang least);

} // namespace redoubt
