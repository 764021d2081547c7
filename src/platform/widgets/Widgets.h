#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/widgets/Widget.h"

namespace redoubt {

class Artwork;
class Button;
class Canvas;
class Input;
class TextInput;
class TouchRouter;
class WidgetTree;

/// The interface of one world: it hands touches and typing to the widgets, and draws them.
class Widgets {
public:
    explicit Widgets(World& world);
    ~Widgets();

    /// Any button was clicked; raised before its own `Clicked`.
    Signal<Button&> ButtonClicked;

    /// First in the frame, after the input.
    void HandleInput();
    /// After the late updates: scroll views glide, and controls arrange their parts.
    void Refresh();
    void Draw(Canvas& canvas);

    Vec2 ScreenPixels() const;
    float PixelsPerUnit() const { return ScreenPixels().y / kUiHeight; }
    /// The screen in UI units.
    Vec2 ScreenSize() const { return ScreenPixels() / PixelsPerUnit(); }

    /// The widget that would take a touch there, or null.
    Widget* WidgetAt(Vec2 pixel) const;
    bool IsOverUi(Vec2 pixel) const { return WidgetAt(pixel) != nullptr; }
    /// A pixel, near its centre if possible, where a touch reaches `widget`; none when it is hidden or covered.
    std::optional<Vec2> TouchPoint(const Widget& widget) const;
    /// Whatever a player can see now, in drawing order.
    std::vector<Widget*> VisibleWidgets() const;

    /// Lets go of a finger without a click; it presses nothing more until it is lifted.
    void CancelTouch(int fingerId);
    bool HasSprite(std::string_view name);
    /// See SpriteLibrary::Prefetch.
    void PrefetchSprite(std::string_view name);
    Artwork& Art() { return *artwork_; }

private:
    friend class TextInput;
    friend class WidgetRoot;

    WidgetTree Tree() const;
    void HandleTyping(const Input& input);

    World& world_;
    std::vector<Widget*> roots_;
    Ref<TextInput> focus_;
    std::unique_ptr<Artwork> artwork_;
    std::unique_ptr<TouchRouter> router_;
};

} // namespace redoubt
