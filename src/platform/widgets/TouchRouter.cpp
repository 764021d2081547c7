/*
 * Tracks one Finger entry per touch from landing to lifting. Begin finds the widget and presses
 * it, Move sends it drags until a scroll view takes the finger over, and End removes the entry,
 * releases the widget and may click it. A press counted in the widget's fingers_ is paid back by
 * one Release, either in End or at the takeover. After the touches, the mouse sets the hover and
 * turns the wheel.
 */
#include "platform/widgets/TouchRouter.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {
namespace {

/// In UI units. A finger that wobbles less is still tapping.
constexpr float kDragThreshold = 12;
/// A drag scrolls when at least this share of it (the cosine of 60 degrees) lies along the view's axis.
constexpr float kLeastShareAlongAxis = 0.5f;

ScrollView* ScrollViewAround(const Object* object) {
    return object ? object->GetInParents<ScrollView>() : nullptr;
}

} // namespace

void TouchRouter::Route(const Input& input) {
    for (const Touch& touch : input.Touches()) {
        Log::Guard("a widget's touch handler", [&] {
            if (touch.Phase == TouchPhase::Began) return Begin(touch);
            // A lifted touch may still carry movement, which must count before End decides on a
            // click.
            if (touch.Delta != Vec2(0) && touch.Phase != TouchPhase::Canceled) Move(touch);
            if (!touch.IsDown()) End(touch);
        });
    }
    RouteMouse(input);
}

void TouchRouter::Cancel(int fingerId) {
    const Finger* finger = Find(fingerId);
    if (!finger) return;
    Touch touch = finger->Last;
    touch.Phase = TouchPhase::Canceled;
    End(touch);
}

void TouchRouter::Begin(const Touch& touch) {
    // An entry left under the same id is closed first, so that Find has one match and no press
    // stays counted.
    Cancel(touch.FingerId);
    Widget* widget = widgets_.WidgetAt(touch.Position);
    if (!widget) return;
    Finger& finger = fingers_.emplace_back(Finger{touch, touch.Position});

    // A finger on a gliding list means to stop it, not to press what happens to pass by.
    if (ScrollView* view = ScrollViewAround(&widget->Owner()); view && view->IsGliding()) {
        finger.Scrolled = view;
        return view->BeginDrag();
    }
    finger.Held = widget;
    // Remembered, since Inert may change before the finger lifts and Release must match the count
    // taken here. A disabled widget stays in Held so that a scroll view can still take the finger.
    finger.WasAnswered = widget->IsInteractable();
    if (!finger.WasAnswered) return;
    ++widget->fingers_;
    widget->OnPress(true, touch);
    widget->Pressed(true, touch);
}

void TouchRouter::Move(const Touch& touch) {
    Finger* finger = Find(touch.FingerId);
    if (!finger) return;
    finger->Last = touch;
    if (finger->Scrolled) return finger->Scrolled->Drag(touch.Delta);

    Widget* widget = finger->Held.Get();
    if (!widget) return;
    // At 2 pixels per unit, 30 pixels from the start make 15 units, which is past the threshold of
    // 12.
    const float travel = glm::distance(touch.Position, finger->Start) / widgets_.PixelsPerUnit();
    if (!finger->HasTravelled && travel > kDragThreshold) {
        finger->HasTravelled = true;
        if (!widget->KeepsDrags() && OfferToScrollViews(*finger)) return;
    }
    if (!finger->WasAnswered) return;
    widget->OnDrag(touch);
    widget->Dragged(touch);
}

bool TouchRouter::OfferToScrollViews(Finger& finger) {
    Widget& widget = *finger.Held;
    const Vec2 travel = finger.Last.Position - finger.Start;
    for (ScrollView* view = ScrollViewAround(&widget.Owner()); view; view = ScrollViewAround(view->Owner().Parent())) {
        const bool isItsWay = std::abs(view->Along(Normalized(travel))) >= kLeastShareAlongAxis;
        // Views that show all their content, or are already being dragged, are passed over in
        // favour of one further out.
        if (!isItsWay || !view->IsRunning() || view->dragging_ || view->VisibleFraction() >= 1) continue;
        finger.Held = nullptr;
        finger.Scrolled = view;
        view->BeginDrag();
        // The whole travel so far, not just the last step, so that the threshold's distance is not
        // lost.
        view->Drag(travel);
        Touch taken = finger.Last;
        taken.Phase = TouchPhase::Canceled;
        if (finger.WasAnswered) Release(widget, taken);
        return true;
    }
    return false;
}

void TouchRouter::End(const Touch& touch) {
    const Finger* found = Find(touch.FingerId);
    if (!found) return;
    // Copied and erased before any handler runs, so a handler that cancels this finger finds
    // nothing to end twice.
    const Finger finger = *found;
    fingers_.erase(fingers_.begin() + (found - fingers_.data()));

    if (finger.Scrolled) finger.Scrolled->EndDrag();
    Widget* widget = finger.Held.Get();
    if (!widget || !finger.WasAnswered) return;
    const bool liftedOnIt = touch.Phase == TouchPhase::Ended && widgets_.WidgetAt(touch.Position) == widget;
    Release(*widget, touch);
    // With two fingers on it, the first to lift leaves the count at 1 and clicks nothing. Handlers
    // of the release may also have disabled the widget.
    if (!liftedOnIt || widget->IsHeld() || !widget->IsInteractable()) return;
    widget->OnClick();
    widget->Clicked();
}

void TouchRouter::Release(Widget& widget, const Touch& touch) {
    --widget.fingers_;
    widget.OnPress(false, touch);
    widget.Pressed(false, touch);
}

void TouchRouter::RouteMouse(const Input& input) {
    const std::optional<Vec2> position = input.HoverPosition();
    Widget* widget = position ? widgets_.WidgetAt(*position) : nullptr;
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = widget;
    if (!widget) return;
    widget->hovered_ = true;

    if (input.Wheel() == 0) return;
    // The wheel turns the nearest view that has something to scroll.
    ScrollView* view = ScrollViewAround(&widget->Owner());
    while (view && view->VisibleFraction() >= 1) view = ScrollViewAround(view->Owner().Parent());
    if (view) view->TurnWheel(input.Wheel());
}

TouchRouter::Finger* TouchRouter::Find(int fingerId) {
    const auto found = std::ranges::find(fingers_, fingerId, [](const Finger& finger) { return finger.Last.FingerId; });
    return found == fingers_.end() ? nullptr : &*found;
}

} // namespace redoubt
