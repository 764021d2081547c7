#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/core/Log.h"

namespace redoubt {

class Widget;

/// The game did not do what the scripted player expected.
class PlayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game, offscreen at a steady step, with a player's means of acting on it. Frames are drawn only for a
/// screenshot. Any fault in the log ends the step with a PlayError.
class PlayedGame {
public:
    /// Without a data folder in `options` it uses a temporary one.
    explicit PlayedGame(LaunchOptions options = {.HideTutorial = true});
    ~PlayedGame();

    World& GetWorld() { return game_->GetWorld(); }
    /// Changes take effect at the next Restart.
    LaunchOptions& Options() { return options_; }
    const std::string& ServerAddress() const { return game_->ServerAddress(); }

    /// One frame, as fast as it goes, but no faster than real time while the server is being asked.
    void Step(float seconds = Engine::kSteadyStep);
    void Wait(float seconds);
    /// Through every restart.
    double SecondsPlayed() const { return secondsPlayed_; }
    /// Steps until `condition` holds; a PlayError that names `what` after `limit` seconds.
    void Until(const std::string& what, const std::function<bool()>& condition, float limit = 60);
    /// These wait until the screen has come to rest.
    void UntilSection(std::string_view name);
    void UntilPopup(std::string_view name);
    /// Until every queued request has been answered.
    void UntilSynced();
    /// Lets the game's and the embedded server's calendars jump ahead.
    void SkipTime(int seconds);
    /// Ends the game and starts it again on the same data folder.
    void Restart();

    /// The visible widgets of that name, hindmost first. "parent/name" also asks for an ancestor's name.
    std::vector<Widget*> FindWidgets(std::string_view name);
    /// Through real hit testing. A PlayError when the widget is hidden, covered or disabled.
    void Tap(std::string_view name);
    /// Points are fractions of the screen from the bottom left.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Back();

    void Screenshot(const Path& file);

    /// When set, it runs each frame in Step's place, so that it can time the frame alone.
    std::function<void(Game&, float seconds)> RunFrame;

private:
    std::optional<Vec2> TapPoint(const Widget& widget);
    void TapPixel(Vec2 pixel);
    Vec2 ToPixel(Vec2 point);
    /// Until the injected input has been taken, and one frame more for its effect.
    void Deliver();
    void AwaitServer();

    double secondsPlayed_ = 0;
    std::string firstFault_;
    Log::Listener listener_;
    TemporaryFolder scratch_;
    LaunchOptions options_;
    /// The embedded server's threads read it.
    std::atomic<std::int64_t> calendar_;
    std::unique_ptr<Game> game_;
};

} // namespace redoubt
