/*
 * Sends touches and typed text through a whole engine, one frame per event, and checks which
 * widget answers and what it reports. The signals are collected in strings and vectors that are
 * not cleared between steps, so an expected value such as "bac" covers the test up to that point,
 * in order.
 */
#include "WidgetFixture.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/TextInput.h"

namespace redoubt {
namespace {

using WidgetTouch = WidgetFixture;

TEST_F(WidgetTouch, TheFrontmostWidgetTakesTheTouch) {
    Button& first = AddButton(root, Box(100, 100, 100, 100), 'a');
    Button& second = AddButton(root, Box(100, 100, 100, 100), 'b');
    // The sprite is added last, yet takes no touch, so the first tap goes to 'b', the later of the
    // two buttons.
    Add<Sprite>(root);
    Tap({150, 150});
    first.Depth = 1;
    Tap({150, 150});
    // A disabled button still blocks the one behind it: the third tap adds neither 'a' nor 'b'.
    first.Interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, "ba");

    WidgetRoot& overlay = Add<WidgetRoot>(second);
    // The nested root's depth of 5 beats the first button's 1, although its parent lies behind
    // that button.
    overlay.Depth = 5;
    AddButton(overlay, Box(0, 0, 160, 160), 'c');
    Tap({150, 150});
    EXPECT_EQ(clicks, "bac");
    EXPECT_FALSE(widgets.IsOverUi({600, 400}));
}

TEST_F(WidgetTouch, ASmallButtonReachesOverItsCardButNotOverItsNeighbour) {
    Button& card = AddButton(root, Box(0, 0, 400, 400), 'c');
    AddButton(card, Box(100, 100, 20, 20), 'l');
    AddButton(card, Box(130, 100, 20, 20), 'r');
    // By x: 80 is 20 px left of 'l' and still hits it; 118 is inside 'l', though close to 'r'; 122
    // is 2 px from 'l' and 8 from 'r', so the nearer wins; 170 is 20 px right of 'r'; 175 is 25 px
    // away, too far, and falls to the card.
    for (const Vec2 pixel : {Vec2(80, 110), Vec2(118, 110), Vec2(122, 135), Vec2(170, 85), Vec2(175, 110)}) Tap(pixel);
    EXPECT_EQ(clicks, "lllrc");
}

TEST_F(WidgetTouch, AClickNeedsTheFingerToLandAndLiftOnTheButton) {
    Button& button = AddButton(root, Box(100, 100, 100, 100), 'a');
    std::string presses;
    button.Pressed.Connect([&](bool pressed, const Touch&) { presses += pressed ? 'v' : '^'; });
    widgets.ButtonClicked.Connect([&](Button&) { clicks += '*'; });

    // Four ways to spoil a press. The last leaves the button inactive, hence the SetActive(true)
    // after the loop.
    const std::function<void()> spoilers[] = {[&] {
                                                  Move({400, 400});
                                              },
                                              [&] { widgets.CancelTouch(0); }, [&] { Send(input_event::FocusLost{}); },
                                              [&] { button.Owner().SetActive(false); }};
    for (const auto& spoil : spoilers) {
        Down({150, 150});
        EXPECT_EQ(button.State(), ButtonState::Pressed);
        spoil();
        Up();
        EXPECT_EQ(button.State(), ButtonState::Normal);
    }
    button.Owner().SetActive(true);
    Down({400, 400});
    Move({150, 150});
    Up();
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(presses, "v^v^v^v^");

    Tap({101, 101});
    EXPECT_EQ(clicks, "*a");

    Down({150, 150});
    button.Owner().Destroy();
    engine.Frame();
    Up();
    EXPECT_EQ(clicks, "*a");
}

TEST_F(WidgetTouch, EachFingerKeepsItsOwnWidget) {
    Widget& pad = Add<Widget>(root, Box(0, 0, 400, 400));
    pad.Touchable = true;
    std::vector<int> drags;
    pad.Dragged.Connect([&](const Touch& touch) { drags.push_back(touch.FingerId); });
    AddButton(root, Box(800, 100, 100, 100), 'a');

    Down({100, 100}, 3);
    Down({850, 150}, 1);
    Down({860, 150}, 2);
    Move({850, 160}, 3);
    Move({855, 150}, 1);
    Up(1);
    // Two fingers were on the button, but together they make one click.
    Up(2);
    EXPECT_TRUE(pad.IsHeld());
    Up(3);
    EXPECT_EQ(drags, std::vector{3});
    EXPECT_EQ(clicks, "a");
}

TEST_F(WidgetTouch, ASliderFollowsTheFingerToBothEnds) {
    Slider& slider = Add<Slider>(root, Box(100, 100, 400, 10));
    slider.Thumb = Add<Widget>(slider, Anchors::Around(spot::kLeft, {30, 30}));
    std::vector<float> values;
    slider.Changed.Connect([&] { values.push_back(slider.Value()); });
    // (200 - 100) / 400 = 0.25. The finger is 15 px above the bar and still catches it.
    Down({200, 125});
    ExpectRect(slider.Thumb->PixelRect(), {185, 90, 30, 30});
    Move({900, 400});
    Move({950, 400});
    Up();
    Tap({90, 105});
    slider.SetValue(0.5f);
    // 0 / 0 and NaN together add a single report of 0, so neither lets a NaN out.
    slider.SetRatio(0, 0);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(values, (std::vector{0.25f, 1.0f, 0.0f, 0.5f, 0.0f}));
}

TEST_F(WidgetTouch, ATextInputEditsByCharacterWhileItHasTheFocus) {
    TextInput& field = Add<TextInput>(root, Box(100, 100, 300, 64));
    field.Display = Add<Label>(field);
    field.MaxLength = 3;
    field.Submitted.Connect([&] { clicks += '!'; });

    Send(input_event::Text{"lost"});
    Tap({150, 130});
    EXPECT_TRUE(input.WantsText);
    // The first backspace finds an empty field, the second removes a whole two-byte letter, the
    // tab is dropped, 'a' and 'b' fill up the three characters, and the newline submits and ends
    // the focus before 'x'.
    Send(input_event::Text{"\bسل\b\tabcd\nx"});
    EXPECT_EQ(field.Display->Text, "سab");
    EXPECT_EQ(clicks, "!");
    EXPECT_FALSE(input.WantsText);

    field.Focus();
    Tap({800, 600});
    EXPECT_FALSE(field.HasFocus());
    field.Focus();
    field.Owner().SetActive(false);
    Send(input_event::Text{"\b"});
    EXPECT_EQ(field.Value(), "سab");
}

} // namespace
} // namespace redoubt
