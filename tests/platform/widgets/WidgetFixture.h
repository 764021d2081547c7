/*
 * Builds a fresh engine with an empty widget root for each test and turns finger calls into input
 * events. They all go through Send, which injects the event and runs one frame, so its effect can
 * be checked on the next line. Buttons made by AddButton write their letter to the shared string
 * that the tests compare.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {

/// An empty interface on a screen of 1280 x 720, where a UI unit is a pixel, and fingers to work it.
class WidgetFixture : public testing::Test {
protected:
    template <class T>
    T& Add(Widget& parent, const Anchors& edges = {}) {
        // The widget gets a child object of its own, so a test can deactivate or destroy its owner
        // without touching its siblings.
        T& widget = parent.Owner().AddChild("widget").Add<T>();
        widget.Edges = edges;
        return widget;
    }
    static Anchors Box(float x, float y, float width, float height) {
        return Anchors::At(spot::kBottomLeft, {width, height}, {x, y});
    }

    /// A button that appends `name` to `clicks`.
    Button& AddButton(Widget& parent, const Anchors& edges, char name) {
        Button& button = Add<Button>(parent, edges);
        button.Clicked.Connect([this, name] { clicks += name; });
        return button;
    }

    void Send(InputEvent event) {
        input.Inject(std::move(event));
        engine.Frame();
    }
    void Down(Vec2 pixel, int finger = 0) { Send(input_event::FingerDown{finger, pixel}); }
    void Move(Vec2 pixel, int finger = 0) { Send(input_event::FingerMove{finger, pixel}); }
    void Up(int finger = 0) { Send(input_event::FingerUp{finger}); }
    void Tap(Vec2 pixel) {
        Down(pixel);
        Up();
    }

    // The references below point into the engine, so it has to come first: members are built in
    // this order and destroyed in reverse.
    Engine engine;
    World& world = engine.GetWorld();
    Input& input = world.Get<Input>();
    Screen& screen = world.Get<Screen>();
    Widgets& widgets = world.Get<Widgets>();
    WidgetRoot& root = world.Create("root").Add<WidgetRoot>();
    std::string clicks;
};

inline void ExpectRect(const Rect& actual, const Rect& expected) {
    // Errors of position and size are measured as one length, so rounding passes but a shift of
    // one pixel fails.
    const Vec4 error(actual.Min() - expected.Min(), actual.Size() - expected.Size());
    EXPECT_LT(glm::length(error), 0.01f) << actual.X << ' ' << actual.Y << ' ' << actual.Width << ' ' << actual.Height;
}

} // namespace redoubt
