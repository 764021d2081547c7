/*
 * Drains SDL's event queue into Input once per Pump. Pump first brings SDL in line with what Input
 * asks for, pointer capture and text entry, and then passes each event to Translate, which picks a
 * helper by type. The helpers turn SDL's coordinates, which count down from the top, into screen
 * pixels that count up from the bottom. The list of fingers outlives a call, because a finger
 * stays down across many of them.
 */
#include "platform/input/EventPump.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

#include <SDL.h>

#include <algorithm>

namespace redoubt {
namespace {

#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool kIsDesktop = false;
#else
constexpr bool kIsDesktop = true;
#endif

std::optional<Key> KeyAt(SDL_Scancode place) {
    // Looked up by the key's place on the board, not its letter, so W A S D keep their shape on
    // other layouts. Android's back button counts as Escape.
    static constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
        {SDL_SCANCODE_W, Key::W},      {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_D, Key::D},      {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_C, Key::C},
        {SDL_SCANCODE_Q, Key::Q},      {SDL_SCANCODE_F, Key::F},           {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_2, Key::Digit2}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}};
    for (const auto& [scancode, key] : kKeys)
        if (scancode == place) return key;
    return std::nullopt;
}

void InjectKey(Input& input, Key key, bool down) {
    if (down)
        input.Inject(input_event::KeyDown{key});
    else
        input.Inject(input_event::KeyUp{key});
}

void TranslateKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool down = event.state == SDL_PRESSED;
    // Comes before the repeat check, so holding backspace goes on deleting, while Enter below
    // gives one line break per press. SDL's text events carry neither of them.
    if (down && event.keysym.sym == SDLK_BACKSPACE) input.Inject(input_event::Text{"\b"});
    if (event.repeat) return;
    if (down && (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER))
        input.Inject(input_event::Text{"\n"});
    if (const auto key = KeyAt(event.keysym.scancode)) InjectKey(input, *key, down);
}

/// The centre of a window point, which counts from the top left, in screen pixels.
Vec2 ToScreen(Uint32 windowId, int x, int y, Vec2 screenSize) {
    // Stands in for the window's size if the window is no longer there.
    glm::ivec2 windowSize(screenSize);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    // Window units can be coarser than pixels. In a window 100 high on a screen of 200 pixels, y =
    // 0 gives 0.005, which flips to 0.995 and lands at 199. The lower bound of 1 prevents a
    // division by zero.
    const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(glm::max(windowSize, 1));
    return Vec2(fraction.x, 1 - fraction.y) * screenSize;
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, Input& input, Vec2 screenSize) {
    // SDL also makes up mouse events from touches, and those fingers already arrive as finger
    // events.
    if (event.which == SDL_TOUCH_MOUSEID || (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT))
        return;
    const bool down = event.state == SDL_PRESSED;
    // Moves the pointer first, so that the press counts where it happened even if no motion event
    // came before it.
    if (down) input.Inject(input_event::MouseMove{ToScreen(event.windowID, event.x, event.y, screenSize)});
    InjectKey(input, event.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight, down);
}

} // namespace

void EventPump::Pump() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    Input& input = world_.Get<Input>();
    const Vec2 screenSize(world_.Get<Screen>().Size());
    input.IsDesktop = kIsDesktop;
    // Compares with the last state asked for, so SDL is called only when it changes.
    if (captured_ != input.PointerCaptured()) {
        captured_ = input.PointerCaptured();
        SDL_SetRelativeMouseMode(captured_ ? SDL_TRUE : SDL_FALSE);
    }
    // Left on, text entry lets an input method swallow the movement keys.
    if (SDL_WasInit(SDL_INIT_VIDEO) && input.WantsText != (SDL_IsTextInputActive() == SDL_TRUE))
        input.WantsText ? SDL_StartTextInput() : SDL_StopTextInput();

    // Empties the queue, and every event of the call is scaled by the same screen size.
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, input, screenSize);
}

void EventPump::Translate(const SDL_Event& event, Input& input, Vec2 screenSize) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event, input, screenSize);
    case SDL_MOUSEMOTION:
        // Carries both the position and the raw movement, since a captured pointer is read by its
        // movement. The vertical part changes sign because SDL counts downwards.
        if (const SDL_MouseMotionEvent& motion = event.motion; motion.which != SDL_TOUCH_MOUSEID)
            input.Inject(input_event::MouseMove{ToScreen(motion.windowID, motion.x, motion.y, screenSize),
                                                Vec2(motion.xrel, -motion.yrel)});
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event.button, input, screenSize);
    case SDL_MOUSEWHEEL: return input.Inject(input_event::Wheel{event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key, input);
    case SDL_TEXTINPUT: return input.Inject(input_event::Text{event.text.text});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.Inject(input_event::FocusLost{});
        else if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            input.Inject(input_event::MouseLeave{});
        return;
    case SDL_QUIT: return input.Inject(input_event::Quit{});
    default: return;
    }
}

void EventPump::TranslateFinger(const SDL_Event& event, Input& input, Vec2 screenSize) {
    // Touches that SDL makes up from the mouse are dropped here as well, since the mouse sends its
    // own events.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A laptop's track pad reports fingers too, but those already move the mouse.
    if (touch.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions from 0 to 1, so no window size is needed.
    const Vec2 position = Vec2(touch.x, 1 - touch.y) * screenSize;
    const auto known = std::ranges::find(fingers_, touch.fingerId, &Finger::SystemId);
    if (known != fingers_.end()) {
        // Sent for a lift too, so the finger goes up at its final position.
        input.Inject(input_event::FingerMove{known->Id, position});
        if (event.type == SDL_FINGERUP) {
            input.Inject(input_event::FingerUp{known->Id});
            // Frees the id, and must come last because it invalidates the iterator.
            fingers_.erase(known);
        }
    } else if (event.type == SDL_FINGERDOWN) {
        // Takes the smallest id not in use, as SDL's own ids can be any number: with 0 and 1 down,
        // lifting 0 gives 0 to the next finger. Motion or a lift from a finger that is not in the
        // list is ignored.
        int id = 0;
        while (std::ranges::find(fingers_, id, &Finger::Id) != fingers_.end()) ++id;
        fingers_.push_back({touch.fingerId, id});
        input.Inject(input_event::FingerDown{id, position});
    }
}

} // namespace redoubt
