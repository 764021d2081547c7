/*
 * Answers where a widget is by placing it anew through WidgetTree on each call, and enters or
 * removes a root in the list that Widgets lays out.
 */
#include "platform/widgets/Widget.h"

#include "platform/scene/World.h"
#include "platform/widgets/WidgetTree.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {

Vec2 Widget::Size() const {
    return WidgetTree::SizeOf(*this);
}

Rect Widget::PixelRect() const {
    return WidgetTree::Place(*this).Bounds();
}

Vec2 Widget::SpotToScreen(Vec2 spot) const {
    const Placement placement = WidgetTree::Place(*this);
    return placement.ToScreen(spot * placement.Size);
}

Vec2 Widget::ScreenToSpot(Vec2 pixel) const {
    const Placement placement = WidgetTree::Place(*this);
    // The floor keeps an empty box from dividing by zero.
    return placement.ToLocal(pixel) / glm::max(placement.Size, 1e-3f);
}

void Widget::MoveToScreen(Vec2 pixel) {
    const Placement parent = WidgetTree::PlaceParent(Owner());
    const Rect box = Edges.Resolve(parent.Size);
    // Solves for the position at which box start, position and pivot add up to the pixel: for 100
    // with a box 40 wide from 20 and a central pivot, 100 - 20 - 20 = 60.
    Owner().SetLocalPosition(Vec3(parent.ToLocal(pixel) - box.Min() - box.Size() * Pivot, 0));
}

bool Widget::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const Widget* widget = object->Get<Widget>(); widget && widget->Inert) return false;
    }
    return true;
}

bool Widget::IsVisible() const {
    return IsRunning() && Owner().GetInParents<WidgetRoot>() && WidgetTree::Place(*this).IsVisible();
}

void WidgetRoot::OnEnable() {
    System<Widgets>().roots_.push_back(this);
}

void WidgetRoot::OnDisable() {
    std::erase(System<Widgets>().roots_, this);
}

} // namespace redoubt
