#pragma once

#include <vector>

#include "platform/widgets/Placement.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

struct PlacedWidget {
    Widget* Item = nullptr;
    Placement Place;
};

/// Lays out the widgets below some roots. It never enters an object that is switched off, so those cost nothing.
class WidgetTree {
public:
    enum class Purpose { Touching, Drawing };

    WidgetTree(std::vector<Widget*> roots, Vec2 screenPixels);

    /// The widgets that are switched on and not faded out, back to front.
    std::vector<PlacedWidget> Flatten(Purpose purpose) const;
    /// Those of them that take touches, all that a hit test needs.
    std::vector<PlacedWidget> FlattenTouchable() const;
    void Refresh() const;

    /// Also for a widget that is switched off, or not below a root.
    static Placement Place(const Widget& widget);
    /// The space in which an object's anchors and local position count.
    static Placement PlaceParent(const Object& object);
    /// The size of Place's box, without the rest of it.
    static Vec2 SizeOf(const Widget& widget);
    /// What the children of `widget` cover, with its top left corner; in its own space and as if it were not scrolled.
    static Rect ContentBounds(const Widget& widget);
    /// The widget that takes a touch at `pixel`, or null.
    static Widget* HitTest(const std::vector<PlacedWidget>& widgets, Vec2 pixel);

private:
    struct Pending;

    static bool IsRoot(const Widget* widget) { return widget && widget->isRoot_; }
    static Placement PlaceScreen(Vec2 pixels);
    /// The size of PlaceParent's box.
    static Vec2 ParentSize(const Object& object);
    static Placement PlaceIn(const Placement& parent, const Object& object, const Widget* widget);
    static Placement Inside(Placement placement, const Widget* widget);
    static void Collect(const Object& object, Widget* widget, const Placement& parent, Purpose purpose,
                        std::vector<PlacedWidget>& placed);
    static void CollectTouchable(const Pending& parent, const Object& object, Widget* widget,
                                 std::vector<PlacedWidget>& placed);
    template <class Visit>
    static void VisitChildren(const Object& object, Visit visit);
    static void RefreshBelow(const Object& object, Widget* widget);
    static void AddContent(const Object& group, const Placement& placement, Rect& bounds);

    std::vector<Widget*> roots_;
    Vec2 screenPixels_;
};

} // namespace redoubt
