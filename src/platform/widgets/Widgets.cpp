/*
 * Runs the interface of one world over two shared pieces of state: the roots that enter themselves
 * here, and the text input that has the focus. HandleInput passes typed text to the focused input
 * and then lets the router deal with touches, while Refresh and Draw walk the tree. A new
 * WidgetTree is built for each of these and for each query, so no layout has to be kept up to
 * date.
 */
#include "platform/widgets/Widgets.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TouchRouter.h"
#include "platform/widgets/WidgetTree.h"
#include "platform/widgets/art/Painter.h"

namespace redoubt {
namespace {

/// Text may spill this many UI units out of its box and still be drawn while the box is out of sight.
constexpr float kSpill = 48;

bool IsWorthDrawing(const Placement& placement, float pixelsPerUnit) {
    // At 2 pixels per unit the spill is 96 pixels, so a clip from 0 to 100 lets through boxes that
    // meet -96 to 196.
    const float spill = kSpill * pixelsPerUnit;
    const Rect& clip = placement.Clip;
    return Meets(placement.Bounds(), {clip.X - spill, clip.Y - spill, clip.Width + 2 * spill, clip.Height + 2 * spill});
}

} // namespace

Widgets::Widgets(World& world)
    : world_(world),
      artwork_(std::make_unique<Artwork>(world.Get<Fonts>(), ContentPath())),
      router_(std::make_unique<TouchRouter>(*this)) {}

// Defined here because unique_ptr needs the complete TouchRouter to delete it.
Widgets::~Widgets() = default;

void Widgets::HandleInput() {
    Input& input = world_.Get<Input>();
    // Typing goes first, so text reaches the input that had the focus before this frame's touches.
    HandleTyping(input);
    router_->Route(input);
    // Read after routing, so that a click which has just given or taken the focus counts at once.
    input.WantsText = static_cast<bool>(focus_);
}

void Widgets::HandleTyping(const Input& input) {
    if (focus_) Log::Guard("a text input's handler", [&] { focus_->Type(input.TypedText()); });
    for (const Touch& touch : input.Touches()) {
        // A touch on the focused input itself leaves the focus alone.
        if (focus_ && touch.Phase == TouchPhase::Began && WidgetAt(touch.Position) != focus_.Get()) focus_ = nullptr;
    }
}

void Widgets::Refresh() {
    Tree().Refresh();
}

void Widgets::Draw(Canvas& canvas) {
    artwork_->BeginFrame();
    const float pixelsPerUnit = PixelsPerUnit();
    for (const auto& [widget, placement] : Tree().Flatten(WidgetTree::Purpose::Drawing)) {
        // Skips this widget alone; its children have entries of their own and may still be in
        // sight.
        if (!IsWorthDrawing(placement, pixelsPerUnit)) continue;
        Painter painter(canvas, *artwork_, placement, pixelsPerUnit);
        widget->Draw(painter);
    }
}

Vec2 Widgets::ScreenPixels() const {
    return world_.Get<Screen>().Size();
}

Widget* Widgets::WidgetAt(Vec2 pixel) const {
    return WidgetTree::HitTest(Tree().FlattenTouchable(), pixel);
}

std::optional<Vec2> Widgets::TouchPoint(const Widget& widget) const {
    const Placement placement = WidgetTree::Place(widget);
    if (!placement.IsVisible()) return std::nullopt;
    // Flattened once for up to 25 probes, where WidgetAt would do it again for each.
    const std::vector<PlacedWidget> placed = Tree().FlattenTouchable();
    const Rect shown = Intersection(placement.Bounds(), placement.Clip);
    // The centre is tried first and the rim last.
    constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 pixel = shown.Min() + shown.Size() * Vec2(x, y);
            // Being visible is not enough: another widget in front may take the touch at this
            // pixel.
            if (WidgetTree::HitTest(placed, pixel) == &widget) return pixel;
        }
    }
    return std::nullopt;
}

std::vector<Widget*> Widgets::VisibleWidgets() const {
    std::vector<Widget*> visible;
    for (const auto& [widget, placement] : Tree().Flatten(WidgetTree::Purpose::Touching)) {
        if (placement.IsVisible()) visible.push_back(widget);
    }
    return visible;
}

void Widgets::CancelTouch(int fingerId) {
    router_->Cancel(fingerId);
}

bool Widgets::HasSprite(std::string_view name) {
    // The solid sprite counts as present without asking the artwork.
    return name == kSolidSprite || artwork_->Sprites().Has(name);
}

void Widgets::PrefetchSprite(std::string_view name) {
    artwork_->Sprites().Prefetch(name);
}

WidgetTree Widgets::Tree() const {
    return {roots_, ScreenPixels()};
}

} // namespace redoubt
