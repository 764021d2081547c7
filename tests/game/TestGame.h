#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/GameDic.h"
#include "foundation/Settings.h"
#include "game/GameFlow.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "game/ServerManager.h"
#include "platform/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Preferences.h"

namespace redoubt {

const Settings& ShippedSettings();
const std::string& ShippedDatabase();

/// The text of a built-in base with that many rifle towers.
std::string BaseText(int towers);

/// One launch of the game without screens or battle: the real managers, queue, transport, preferences and services,
/// with a note kept of all that they ask of the layers above and of the device. Only one can stand at a time.
class TestGame final : private GameFlow {
public:
    struct Options {
        Path DataFolder;
        std::string Server; ///< "HOST:PORT"
        std::function<void()> PollServer = {};
        double Calendar = 0;
        DebugMODE DebugMode = DebugMODE::NoDebug;
        std::string BuiltInDatabase = ShippedDatabase();
        float TimeOut = 20;
    };

    /// Wakes the server manager. No frame has run yet.
    explicit TestGame(Options options);

    /// Runs frames in which no game time passes, so that the clock is known and nothing is sent twice.
    /// Throws if the condition does not come true.
    void RunUntil(const std::function<bool()>& condition);
    void Settle() { RunUntil(&PacketManager::IsIdle); }
    /// Lets game time pass.
    void Run(float seconds);

    /// Runs start-up until the database has loaded or a dialog has stopped it.
    void LoadDatabase();
    /// The whole start-up, until every request is answered.
    void Start();

    Preferences& Prefs() { return engine_.GetWorld().Get<Preferences>(); }

    bool MainObjectsEnabled = false;
    bool ClientReady = false;
    BaseLayout Layout;
    /// The screen signals by name, a toast by its text.
    std::vector<std::string> Shown;
    /// Each native dialog as its method and its texts, joined by '|'.
    std::vector<std::string> Dialogs;
    /// Each push message as JSON.
    std::vector<std::string> Pushes;

private:
    void Build(World& world);
    void Listen(ScreenSignals& screens);

    void Init() override { dic_.Init({.DataFolder = options_.DataFolder, .DebugMode = options_.DebugMode}); }
    void EnableMainGameObjects() override;
    void MainClientLoadFinished() override { Shown.emplace_back("MainClientLoadFinished"); }
    void LoadMainBase(MAINBASE_MODE) override {}
    void LoadOpponentBase() override {}
    BaseLayout CurrentLayout() const override { return Layout; }
    bool IsAwayOnStrike() const override { return false; }

    Options options_;
    GameDic dic_{ShippedSettings()};
    Engine engine_;
};

} // namespace redoubt
