/*
 * Places widgets by turning a parent's placement into its child's: PlaceIn applies anchors,
 * position, fade and turn, and Inside then adds the clip and the child offset. The Flatten methods
 * walk down from the roots and list parents before children and lower depths before higher ones
 * among siblings, which is the drawing order; HitTest reads such a list backwards. Place and
 * SizeOf climb from one widget to the screen instead, and know nothing of Adjust.
 */
#include "platform/widgets/WidgetTree.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {
namespace {

int DepthOf(const Widget* widget) {
    return widget ? widget->Depth : 0;
}

glm::mat2 TurnAndScale(const Object& object) {
    const Vec3 scale = object.LocalScale();
    const glm::mat3 turn = glm::mat3_cast(object.LocalRotation());
    // Each column is an axis of the object, scaled along itself before the turn.
    return {Vec2(turn[0]) * scale.x, Vec2(turn[1]) * scale.y};
}

/// How far, in UI units, a touch lies outside a widget's box: 0 inside it, and infinite beyond its touch area.
float Miss(const Placement& placement, Vec2 touchSize, Vec2 pixel) {
    const Vec2 size = placement.Size;
    const Vec2 fromCenter = glm::abs(placement.ToLocal(pixel) - size / 2.0f);
    const Vec2 reach = touchSize / 2.0f;
    // Negated so that a NaN from a degenerate placement also counts as out of reach.
    if (!(fromCenter.x <= reach.x && fromCenter.y <= reach.y)) return kInfinity;
    // For a box 40 wide with a touch size of 64, a touch 30 from the centre misses by 10, and one
    // 33 away is beyond the reach of 32.
    return glm::length(glm::max(fromCenter - size / 2.0f, 0.0f));
}

} // namespace

WidgetTree::WidgetTree(std::vector<Widget*> roots, Vec2 screenPixels)
    : roots_(std::move(roots)), screenPixels_(screenPixels) {
    // Roots of equal depth keep the order in which they were passed.
    std::ranges::stable_sort(roots_, {}, DepthOf);
}

std::vector<PlacedWidget> WidgetTree::Flatten(Purpose purpose) const {
    std::vector<PlacedWidget> placed;
    for (Widget* root : roots_) Collect(root->Owner(), root, PlaceScreen(screenPixels_), purpose, placed);
    return placed;
}

/// A box that is worked out only once something at or below it is kept: few widgets of an interface take touches.
struct WidgetTree::Pending {
    // Points into the caller's stack frame, which outlives the visit to its children; a Pending
    // must not be kept beyond the walk.
    const Pending* Parent;
    const Object* Owner;
    const Widget* Item;
    /// As PlaceIn works it out, ahead of the rest of the box.
    float Alpha;
    // Mutable because a child fills in its ancestors' boxes through a const reference.
    mutable std::optional<Placement> Own, Within;

    const Placement& Place() const {
        // Climbs only as far as the nearest box already worked out. The top entry has both boxes
        // set from the start, so its null Parent is not followed.
        if (!Own) Own = PlaceIn(Parent->Inside(), *Owner, Item);
        return *Own;
    }
    const Placement& Inside() const {
        if (!Within) Within = WidgetTree::Inside(Place(), Item);
        return *Within;
    }
};

std::vector<PlacedWidget> WidgetTree::FlattenTouchable() const {
    std::vector<PlacedWidget> placed;
    const Placement screen = PlaceScreen(screenPixels_);
    const Pending top{.Alpha = screen.Alpha, .Own = screen, .Within = screen};
    for (Widget* root : roots_) CollectTouchable(top, root->Owner(), root, placed);
    return placed;
}

void WidgetTree::CollectTouchable(const Pending& parent, const Object& object, Widget* widget,
                                  std::vector<PlacedWidget>& placed) {
    Pending here{.Parent = &parent, .Owner = &object, .Item = widget, .Alpha = parent.Alpha};
    // Must stay the same sum as in PlaceIn: it lets a faded-out branch be dropped before any of
    // its boxes is worked out.
    if (widget) here.Alpha *= Clamp01(widget->Alpha);
    if (Placement{.Alpha = here.Alpha}.IsFadedOut()) return;
    // A widget that fails this test is left out alone; its children are still visited.
    if (widget && widget->IsRunning() && widget->Touchable) placed.push_back({widget, here.Place()});
    VisitChildren(
        object, [&](const Object& child, Widget* childWidget) { CollectTouchable(here, child, childWidget, placed); });
}

void WidgetTree::Collect(const Object& object, Widget* widget, const Placement& parent, Purpose purpose,
                         std::vector<PlacedWidget>& placed) {
    Placement placement = PlaceIn(parent, object, widget);
    if (placement.IsFadedOut()) return;
    if (widget && widget->IsRunning()) {
        // The adjusted placement also passes to the children. Touches are tested against the plain
        // one, so a control that moves its picture keeps its touch area still.
        if (purpose == Purpose::Drawing) widget->Adjust(placement);
        placed.push_back({widget, placement});
    }

    const Placement inside = Inside(placement, widget);
    VisitChildren(object, [&](const Object& child, Widget* childWidget) {
        Collect(child, childWidget, inside, purpose, placed);
    });
}

template <class Visit>
void WidgetTree::VisitChildren(const Object& object, Visit visit) {
    // A root below another object is skipped here, since it stands in the list of roots itself and
    // would otherwise be placed twice.
    const auto isWalked = [](const Object* child) { return child->IsActive() && !IsRoot(child->Get<Widget>()); };
    // Most siblings keep the tree's order, and those are walked without a list of their own.
    int lastDepth = std::numeric_limits<int>::min();
    const bool isInOrder = std::ranges::all_of(object.Children(), [&](const Object* child) {
        if (!isWalked(child)) return true;
        const int depth = DepthOf(child->Get<Widget>());
        // Compares each depth with the one before: 0, 0, 2 passes, while 0, 2, 1 fails at the 1
        // and needs the sorted list below.
        return depth >= std::exchange(lastDepth, depth);
    });
    if (isInOrder) {
        for (const Object* child : object.Children())
            if (isWalked(child)) visit(*child, child->Get<Widget>());
        return;
    }

    std::vector<std::pair<const Object*, Widget*>> children;
    for (const Object* child : object.Children())
        if (isWalked(child)) children.emplace_back(child, child->Get<Widget>());
    // Must be stable, as equal depths keep the tree's order.
    std::ranges::stable_sort(children, {}, [](const auto& child) { return DepthOf(child.second); });
    for (const auto& [child, childWidget] : children) visit(*child, childWidget);
}

void WidgetTree::Refresh() const {
    for (Widget* root : roots_) RefreshBelow(root->Owner(), root);
}

void WidgetTree::RefreshBelow(const Object& object, Widget* widget) {
    // Fading and depth play no part in this walk, so a widget at Alpha 0 is still refreshed and
    // can bring itself back.
    if (widget && widget->IsRunning()) widget->Refresh();
    for (const Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        if (Widget* childWidget = child->Get<Widget>(); !IsRoot(childWidget)) RefreshBelow(*child, childWidget);
    }
}

Placement WidgetTree::Place(const Widget& widget) {
    return PlaceIn(PlaceParent(widget.Owner()), widget.Owner(), &widget);
}

Placement WidgetTree::PlaceParent(const Object& object) {
    const Object* parent = object.Parent();
    // A root starts from the screen even if its object has a parent, which ends the climb.
    if (!parent || IsRoot(object.Get<Widget>())) return PlaceScreen(object.GetWorld().Get<Widgets>().ScreenPixels());
    const Widget* widget = parent->Get<Widget>();
    return Inside(PlaceIn(PlaceParent(*parent), *parent, widget), widget);
}

Vec2 WidgetTree::SizeOf(const Widget& widget) {
    return widget.Edges.Resolve(ParentSize(widget.Owner())).Size();
}

// Neither a turn nor a scale nor a clip changes a box's size, so this follows PlaceParent with sizes alone.
Vec2 WidgetTree::ParentSize(const Object& object) {
    const Object* parent = object.Parent();
    if (!parent || IsRoot(object.Get<Widget>()))
        return PlaceScreen(object.GetWorld().Get<Widgets>().ScreenPixels()).Size;
    const Widget* widget = parent->Get<Widget>();
    return (widget ? widget->Edges : Anchors{}).Resolve(ParentSize(*parent)).Size();
}

Placement WidgetTree::PlaceScreen(Vec2 pixels) {
    // The height is kUiHeight units on every screen and the width follows: a screen twice as wide
    // as high is 2 * kUiHeight units wide.
    const float pixelsPerUnit = pixels.y / kUiHeight;
    return {.Axes = glm::mat2(pixelsPerUnit), .Size = pixels / pixelsPerUnit, .Clip = {0, 0, pixels.x, pixels.y}};
}

Placement WidgetTree::PlaceIn(const Placement& parent, const Object& object, const Widget* widget) {
    const Rect box = (widget ? widget->Edges : Anchors{}).Resolve(parent.Size);
    // The copy hands down the parent's axes, clip and alpha; what follows changes only what this
    // object adds.
    Placement placement = parent;
    placement.Origin = parent.ToScreen(box.Min() + Vec2(object.LocalPosition()));
    placement.Size = box.Size();
    if (widget) placement.Alpha *= Clamp01(widget->Alpha);
    // Most objects are neither turned nor scaled and can skip the matrix work.
    if (object.LocalRotation() != kNoRotation || object.LocalScale() != Vec3(1)) {
        placement.Transform(TurnAndScale(object), widget ? widget->Pivot : spot::kCenter);
    }
    return placement;
}

Placement WidgetTree::Inside(Placement placement, const Widget* widget) {
    if (!widget) return placement;
    // The clip comes before the offset, because it belongs to the box itself and must not scroll
    // along with the children.
    if (widget->ClipsChildren) placement.Clip = Intersection(placement.Clip, placement.Bounds());
    placement.Origin = placement.ToScreen(widget->ChildOffset());
    return placement;
}

Rect WidgetTree::ContentBounds(const Widget& widget) {
    const Placement own{.Size = widget.Size()};
    // An empty box at the top left corner, where y is the full height as y runs upwards; each
    // Union keeps that corner in.
    Rect bounds{0, own.Size.y, 0, 0};
    AddContent(widget.Owner(), own, bounds);
    return bounds;
}

void WidgetTree::AddContent(const Object& group, const Placement& placement, Rect& bounds) {
    for (const Object* child : group.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Widget* widget = child->Get<Widget>();
        const Placement childPlacement = PlaceIn(placement, *child, widget);
        // A child with default anchors just fills its parent and would make the content at least
        // as large as the box, so its own children are measured instead. A child with other
        // anchors counts by its box, and what lies below it is not looked at.
        if (widget && widget->Edges != Anchors{}) {
            bounds = Union(bounds, childPlacement.Bounds());
        } else {
            AddContent(*child, childPlacement, bounds);
        }
    }
}

Widget* WidgetTree::HitTest(const std::vector<PlacedWidget>& widgets, Vec2 pixel) {
    // The margin that MinTouchSize adds beats the panel or card behind it, but not a neighbouring control's own box.
    Widget* nearest = nullptr;
    float nearestMiss = kInfinity;
    // From front to back, so the first box that holds the pixel settles the matter; until then the
    // nearest margin is remembered.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        if (!widget->Item->Touchable || !widget->Place.Clip.Contains(pixel)) continue;
        const float miss = Miss(widget->Place, widget->Item->TouchSize(widget->Place.Size), pixel);
        if (miss == 0) {
            // A button whose margin was touched wins over a panel with no MinTouchSize, or over a
            // card that contains it. Over a separate control with a MinTouchSize it loses, as the
            // touch is inside that control's box.
            const bool isBackdrop =
                nearest && (widget->Item->MinTouchSize == 0 || nearest->Owner().IsUnder(widget->Item->Owner()));
            return isBackdrop ? nearest : widget->Item;
        }
        // Strictly less, so the front one of two equal misses wins and an infinite miss is not
        // taken.
        if (miss < nearestMiss) {
            nearest = widget->Item;
            nearestMiss = miss;
        }
    }
    return nearest;
}

} // namespace redoubt
