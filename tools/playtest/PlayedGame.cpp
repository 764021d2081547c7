/*
 * Runs the real game frame by frame and plays it through injected input, for the other playtest
 * code to build on. Everything that lets time pass goes through Step, which gives the server a
 * chance to answer, runs a frame, sometimes paints the interface, and throws the first fault that
 * was logged. Taps, drags and keys are queued in Input and then delivered by stepping until the
 * queue is empty. The calendar lives here and not in the game, so it carries on across Restart.
 */
#include "playtest/PlayedGame.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "game/PacketManager.h"
#include "platform/Display.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/render/Screen.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widgets.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

constexpr int kFinger = 0;
constexpr int kFramesPerPainting = 6;

bool Matches(const Object& object, std::string_view name) {
    const auto names = SplitViews(name, '/');
    if (object.Name() != names.back()) return false;
    // The last part must be the object's own name; the others are sought upward, innermost first,
    // with gaps allowed. "Level Up/btnOK" finds a btnOK in a frame in Level Up.
    auto wanted = names.rbegin() + 1;
    for (const Object* above = object.Parent(); above && wanted != names.rend(); above = above->Parent())
        if (above->Name() == *wanted) ++wanted;
    return wanted == names.rend();
}

template <class Enum, std::size_t Count>
Enum Named(const EnumNames<Enum, Count>& names, std::string_view name) {
    if (const auto value = names.Find(name)) return *value;
    throw PlayError(fmt::format("there is no screen called {}", name));
}

} // namespace

PlayedGame::PlayedGame(LaunchOptions options)
    : listener_([this](Log::Severity severity, std::string_view message) {
          Log::Print(severity, message);
          // Only the first fault is kept. It cannot be thrown from the listener's caller without
          // cutting through game code, so Step throws it after the frame.
          if (severity == Log::Severity::Fault && firstFault_.empty()) firstFault_ = message;
      }),
      options_(std::move(options)),
      calendar_(options_.Calendar ? options_.Calendar() : std::time(nullptr)) {
    if (options_.DataDir.empty()) options_.DataDir = scratch_.Location();
    // The caller's calendar only sets the start. From here on each game that Restart makes reads
    // the time that Step last stored.
    options_.Calendar = [this] { return calendar_.load(); };
    Restart();
}

PlayedGame::~PlayedGame() = default;

void PlayedGame::Restart() {
    // Destroys the old game before the new one is built; the assignment alone would have both
    // alive at once. References into the old world end here.
    game_.reset();
    game_ = std::make_unique<Game>(options_);
}

void PlayedGame::Step(float seconds) {
    AwaitServer();
    RunFrame ? RunFrame(*game_, seconds) : game_->Frame(seconds);
    secondsPlayed_ += seconds;
    // Painting the interface is what finds a missing sprite, and needs no window.
    if (GetWorld().Time.Frame % kFramesPerPainting == 0) {
        Canvas unseen;
        GetWorld().Get<Widgets>().Draw(unseen);
    }
    calendar_ = static_cast<std::int64_t>(GetWorld().Time.Calendar());
    // The exchange clears the fault, so a caller that catches the error can go on stepping.
    if (!firstFault_.empty()) throw PlayError(std::exchange(firstFault_, {}));
}

void PlayedGame::AwaitServer() {
    using namespace std::chrono;
    // Frames otherwise run as fast as they can. While a request is open, a frame waits for at most
    // its own length in real time, so an answer does not take far more game time than in real
    // play.
    const auto nextFrame = steady_clock::now() + duration<float>(Engine::kSteadyStep);
    auto& http = GetWorld().Get<Http>();
    for (http.Update(); http.IsBusy() && steady_clock::now() < nextFrame; http.Update())
        std::this_thread::sleep_for(200us);
}

void PlayedGame::Wait(float seconds) {
    // Rounded to whole frames, so less than half a step runs none.
    for (int frames = RoundToInt(seconds / Engine::kSteadyStep); frames > 0; --frames) Step();
}

void PlayedGame::Until(const std::string& what, const std::function<bool()>& condition, float limit) {
    // The condition is tried before the first step, so nothing runs when it holds already.
    for (float waited = 0; !condition(); waited += Engine::kSteadyStep) {
        if (waited > limit) {
            const SectionStruct* now = GUIManager::CurrentSection;
            throw PlayError(fmt::format("waited {} s in vain for {} (the section is {})", limit, what,
                                        kSectionNames.NameOf(now ? now->Section : SECTION::None)));
        }
        Step();
    }
}

void PlayedGame::UntilSection(std::string_view name) {
    // The name is looked up before the wait begins, so a misspelt one fails at once and not after
    // the limit.
    Until(fmt::format("the section {}", name), [section = Named(kSectionNames, name)] {
        return GUIManager::IsIn(section) && GUIManager::CurrentSection->SectionWidget->IsFullyShown();
    });
}

void PlayedGame::UntilPopup(std::string_view name) {
    Until(fmt::format("the popup {}", name), [popup = Named(kPopupNames, name)] {
        // The GUI may not exist yet while the game starts.
        const PopupStruct* top = GUIManager::Me ? GUIManager::TopPopup() : nullptr;
        return top && top->Popup == popup && top->PopupWidget->IsFullyShown();
    });
}

void PlayedGame::UntilSynced() {
    Until("the server's answers", [] { return PacketManager::Me && PacketManager::IsIdle(); });
}

void PlayedGame::SkipTime(int seconds) {
    game_->SkipTime(seconds);
    Step();
}

std::vector<Widget*> PlayedGame::FindWidgets(std::string_view name) {
    std::vector<Widget*> widgets = GetWorld().Get<Widgets>().VisibleWidgets();
    std::erase_if(widgets, [name](const Widget* widget) { return !Matches(widget->Owner(), name); });
    return widgets;
}

void PlayedGame::Tap(std::string_view name) {
    // A player waits for a screen that is still coming or going.
    constexpr float kPatience = 0.6f;
    const char* problem = "";
    // The widgets are looked up again after each frame, since a screen that comes or goes changes
    // them. The last problem seen goes into the error.
    for (float waited = 0; waited < kPatience; waited += Engine::kSteadyStep, Step()) {
        problem = "hidden";
        for (const Widget* widget : FindWidgets(name)) {
            const auto pixel = TapPoint(*widget);
            const auto* screen = widget->Owner().GetInParents<MenuWidget>();
            if (pixel && widget->IsInteractable() && (!screen || screen->IsFullyShown())) return TapPixel(*pixel);
            problem = pixel ? "disabled" : "covered";
        }
    }
    throw PlayError(fmt::format("{} is {}", name, problem));
}

std::optional<Vec2> PlayedGame::TapPoint(const Widget& widget) {
    const Widgets& widgets = GetWorld().Get<Widgets>();
    // A mark on a map takes no touch itself: its screen hears of the tap from the free touch area behind it.
    const Vec2 centre = widget.PixelRect().Centre();
    const Widget* under = widgets.WidgetAt(centre);
    // Only a widget that is not touchable itself, with the free touch area at its centre, counts
    // as such a mark. Anything else needs a touch point of its own.
    if (!widget.Touchable && under && under->Owner().IsUnder(GUIManager::Me->SheetOf(Sheet::FreeTouch).Owner()))
        return centre;
    return widgets.TouchPoint(widget);
}

void PlayedGame::Tap(Vec2 point) {
    TapPixel(ToPixel(point));
}

void PlayedGame::TapPixel(Vec2 pixel) {
    GetWorld().Get<Input>().InjectTap(pixel, kFinger);
    Deliver();
}

void PlayedGame::Drag(Vec2 from, Vec2 to) {
    // A float, so that move / kMoves is a fraction: move 12 is halfway, and move 24 lands on the
    // target.
    constexpr float kMoves = 24;
    auto& input = GetWorld().Get<Input>();
    input.Inject(input_event::FingerDown{kFinger, ToPixel(from)});
    Deliver();
    for (float move = 1; move <= kMoves; ++move) {
        input.Inject(input_event::FingerMove{kFinger, ToPixel(Lerp(from, to, move / kMoves))});
        Step();
    }
    input.Inject(input_event::FingerUp{kFinger});
    Deliver();
}

void PlayedGame::Type(const std::string& text) {
    GetWorld().Get<Input>().Inject(input_event::Text{text});
    Deliver();
}

void PlayedGame::Back() {
    GetWorld().Get<Input>().Inject(input_event::KeyDown{Key::Escape});
    // A frame passes between the two events, so the game sees the key held down.
    Step();
    GetWorld().Get<Input>().Inject(input_event::KeyUp{Key::Escape});
    Deliver();
}

Vec2 PlayedGame::ToPixel(Vec2 point) {
    return point * Vec2(GetWorld().Get<Screen>().Size());
}

void PlayedGame::Deliver() {
    while (GetWorld().Get<Input>().HasPendingEvents()) Step();
    // One more frame after the last event, in which the game can act on it.
    Step();
}

void PlayedGame::Screenshot(const Path& file) {
    World& world = GetWorld();
    // The display is made on first use, offscreen and at the screen's size. A restart brings a new
    // world, which gets its own.
    if (!world.TryGet<Display>()) {
        const WindowOptions window{.Size = world.Get<Screen>().Size(), .Offscreen = true};
        world.Install<Display>(world, window).Drawing = false;
    }
    world.Get<Display>().Screenshot().Save(file);
}

} // namespace redoubt
