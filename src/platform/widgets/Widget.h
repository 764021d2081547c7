#pragma once

#include "platform/core/Color.h"
#include "platform/core/Signal.h"
#include "platform/input/Touch.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Anchors.h"

namespace redoubt {

class Painter;
struct Placement;

/// The least touch area of a control, in UI units each way.
constexpr float kFingerSize = 64;

/// A box of the interface. An object holds at most one widget, and shows only below a `WidgetRoot`.
///
/// The box follows from `Edges` and the parent's box (an object without a widget passes its parent's box on). The
/// object's local position then shifts it by that many UI units, and its local z rotation and scale apply about
/// `Pivot`. Nothing is cached, so every field may be written at any time and every query is up to date.
/// A plain `Widget` draws nothing: it is a container or a touch area.
class Widget : public Component {
public:
    Anchors Edges;
    Vec2 Pivot = spot::kCenter;
    /// Of this widget alone.
    Color Tint = kWhite;
    /// Also fades everything below. A widget faded out entirely takes no touches.
    float Alpha = 1;
    /// Among siblings the greater depth is drawn later and touched first; equals keep the tree's order.
    int Depth = 0;
    /// Children show and take touches only inside this box.
    bool ClipsChildren = false;
    /// Takes the touches that land on it, and so keeps them from everything behind.
    bool Touchable = false;
    /// This widget and everything below it answer no touch, though they still block.
    bool Inert = false;
    /// The touch area is at least this many UI units each way.
    float MinTouchSize = 0;

    /// A finger landed here (true), or that finger left or was taken by a scroll view (false).
    Signal<bool, const Touch&> Pressed;
    /// A finger that landed here moved, wherever it is by now.
    Signal<const Touch&> Dragged;
    /// A finger landed and was lifted here.
    Signal<> Clicked;

    /// In UI units, before any scale.
    Vec2 Size() const;
    /// The bounds on screen in pixels, clipped or not.
    Rect PixelRect() const;
    /// Between a fraction of this box and screen pixels.
    Vec2 SpotToScreen(Vec2 spot) const;
    Vec2 ScreenToSpot(Vec2 pixel) const;
    /// Changes the object's local position so that the pivot lies on `pixel`.
    void MoveToScreen(Vec2 pixel);

    /// Switched on, below a root, not faded out, and at least partly inside the screen and its clips.
    bool IsVisible() const;
    bool IsHeld() const { return fingers_ > 0; }
    bool IsHovered() const { return hovered_; }
    /// False for a control that is disabled: it still blocks touches, but answers none.
    virtual bool IsInteractable() const;

protected:
    /// Called each frame while the widget is shown, before it and its children are placed.
    virtual void Refresh() {}
    /// Lets a control move or tint the picture of itself and everything below it.
    virtual void Adjust(Placement&) const {}
    /// How far the children are shifted, in UI units.
    virtual Vec2 ChildOffset() const { return {0, 0}; }
    virtual void Draw(Painter&) {}

    virtual void OnPress(bool, const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnClick() {}
    /// The touch area, centred on a box of `size`.
    virtual Vec2 TouchSize(Vec2 size) const { return glm::max(size, MinTouchSize); }
    /// True when a scroll view around this widget must leave its drags alone.
    virtual bool KeepsDrags() const { return false; }

private:
    friend class WidgetTree;
    friend class TouchRouter;
    friend class Widgets;
    friend class WidgetRoot;

    int fingers_ = 0;
    bool hovered_ = false;
    /// Set by WidgetRoot alone; the tree asks it of every object that it walks.
    bool isRoot_ = false;
};

/// The top of a tree of widgets; its parent is the screen. Roots are ordered by `Depth`.
class WidgetRoot final : public Widget {
public:
    WidgetRoot() { isRoot_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace redoubt
