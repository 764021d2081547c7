#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace redoubt {

class Input;
class ScrollView;
class Widgets;

/// Follows each finger from the widget it landed on to its release, and turns that into presses, drags and clicks.
class TouchRouter {
public:
    explicit TouchRouter(Widgets& widgets) : widgets_(widgets) {}

    void Route(const Input& input);
    void Cancel(int fingerId);

private:
    struct Finger {
        Touch Last;
        Vec2 Start{0, 0};
        Ref<Widget> Held;
        Ref<ScrollView> Scrolled;
        bool WasAnswered = false;  ///< false on a disabled control, which hears nothing of this finger
        bool HasTravelled = false; ///< it has gone far enough to be a drag, and was offered to the scroll views
    };

    void Begin(const Touch& touch);
    void Move(const Touch& touch);
    void End(const Touch& touch);
    /// Gives the finger to the nearest scroll view around its widget that moves its way, if there is one.
    bool OfferToScrollViews(Finger& finger);
    void RouteMouse(const Input& input);
    Finger* Find(int fingerId);
    static void Release(Widget& widget, const Touch& touch);

    Widgets& widgets_;
    std::vector<Finger> fingers_;
    Ref<Widget> hovered_;
};

} // namespace redoubt
