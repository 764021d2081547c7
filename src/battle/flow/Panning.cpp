/*
 * Drags a picture inside its frame by moving the relative anchor of its centre, held within
 * limits.
 */
#include "battle/flow/Panning.h"

namespace redoubt {

void Pan(Widget& picture, const Widget& frame, Vec2 pixels, Overhang least) {
    const Vec2 half = picture.Size() / 2.0f, room = frame.Size();
    // A picture 2000 wide in a frame of 1600, with 100 to spare, keeps its centre between 0.4375
    // and 0.5625.
    const Vec2 lowest = 1.0f - (half - Vec2(least.Right, least.Top)) / room;
    const Vec2 highest = (half - Vec2(least.Left, least.Bottom)) / room;
    const Vec2 step = pixels / frame.PixelRect().Size();

    Vec2 centre(picture.Edges.Left.Relative, picture.Edges.Bottom.Relative);
    for (const int axis : {0, 1})
        if (lowest[axis] <= highest[axis]) centre[axis] = Clamp(centre[axis] + step[axis], lowest[axis], highest[axis]);
    picture.Edges.SetRelative(centre);
}

} // namespace redoubt
