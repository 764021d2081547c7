/*
 * Runs the real managers without screens, with recorders in place of the device and the push
 * service. The constructor fills the world and builds the managers; frames run only when a test
 * asks for them. Each frame is followed by a poll of the scripted server, so game and server take
 * turns on one thread. What the game asks of the outside ends up in Shown, Dialogs and Pushes.
 */
#include "game/TestGame.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Format.h"
#include "platform/net/CurlHttp.h"
#include "platform/outside/Device.h"
#include "platform/outside/Outside.h"
#include "platform/outside/PushService.h"
#include "services/AndroidPlugin.h"
#include "services/OneSignalManager.h"

namespace redoubt {
namespace {

// Plays the device, its plugin class and its activity in one: FindClass and StaticField both
// return this object, so a call made on the activity arrives at Call below.
class DialogRecorder final : public Device, PluginClass, PluginActivity {
public:
    explicit DialogRecorder(std::vector<std::string>& dialogs) : dialogs_(dialogs) {}

private:
    std::string OperatingSystem() const override { return "Android"; }
    void OpenUrl(const std::string&) override {}
    PluginClass* FindClass(const std::string&) override { return this; }
    void SetMessageReceiver(const std::string&, MessageReceiver) override {}
    PluginActivity* StaticField(const std::string&) override { return this; }
    std::string CallStatic(const std::string&, const PluginArguments&) override { return ""; }

    void Call(const std::string& method, const PluginArguments& arguments) override {
        // Only methods whose name ends in "Message" open a dialog; other calls are dropped.
        if (!method.ends_with("Message")) return;
        std::string& dialog = dialogs_.emplace_back(method);
        // Two texts "Error" and "x" for showExitMessage become "showExitMessage|Error|x".
        for (const auto& argument : arguments)
            std::visit([&](const auto& value) { dialog += Format("|{0}", value); }, argument);
    }

    // Belongs to TestGame, which declares it ahead of engine_, so it is still there while the
    // engine is taken down.
    std::vector<std::string>& dialogs_;
};

class PushRecorder final : public PushService {
public:
    explicit PushRecorder(std::vector<std::string>& pushes) : pushes_(pushes) {}

private:
    void Start(PushSetUp) override {}
    void SetInFocusDisplay(InFocusDisplay) override {}
    void RequestIds(std::function<void(std::string, std::string)>) override {}
    void ClearNotifications() override {}
    void SendTag(const std::string&, const std::string&) override {}
    void Post(const nlohmann::ordered_json& message) override { pushes_.push_back(message.dump()); }

    std::vector<std::string>& pushes_;
};

} // namespace

const Settings& ShippedSettings() {
    // Read once for the whole test run and shared by reference.
    static const Settings settings = LoadSettings(ContentPath());
    return settings;
}

const std::string& ShippedDatabase() {
    static const std::string text = ReadFile(ContentPath("CommonDB.info"));
    return text;
}

std::string BaseText(int towers) {
    std::string text = "Trophy;0;\nRegionID;1;\nBombPos;1;2;3;\nSafePos;4;5;6;\n";
    for (int slot = 0; slot < GameClient::kTowerSlots; ++slot)
        text += Format("TowerID;{0};Level;{0};Pos & Rot;{1};0;0;0;Extra;0;\n", slot < towers ? 1 : 0, slot);
    return text;
}

TestGame::TestGame(Options options) : options_(std::move(options)) {
    World& world = engine_.GetWorld();
    world.Time.CalendarAtStart = options_.Calendar;
    world.Install<Preferences>(options_.DataFolder);
    world.Install<Http, CurlHttp>(options_.Server);
    // The recorders are connected before the managers are built, so that no early call gets past
    // them.
    world.Get<Outside>().ThisDevice.Connect(std::make_shared<DialogRecorder>(Dialogs));
    world.Get<Outside>().Push.Connect(std::make_shared<PushRecorder>(Pushes));
    world.Create("AndroidPlugin").Add<AndroidPlugin>();
    world.Build([&] { Build(world); });
}

void TestGame::Build(World& world) {
    auto& game = world.Create("GameManager").Add<GameManager>();
    game.Flow = this;
    game.Version = ShippedSettings().Version;
    game.DebugMode = options_.DebugMode;
    game.TutClientTextAsset = BaseText(1);
    // Nine bases: the one at index 0 has 3 towers, the one at index 8 has 11.
    for (int towers = 3; towers <= 11; ++towers) game.EmbedClientTextAssets.push_back(BaseText(towers));

    Object& link = world.Create("ServerManager");
    auto& server = link.Add<ServerManager>();
    server.GM = game;
    server.CipherPassword = ShippedSettings().CipherPassword;
    server.CommonDBInfo = options_.BuiltInDatabase;
    // One limit serves both kinds of request, so a test shortens them together.
    server.RequestTimeOut = server.DownloadTimeOut = options_.TimeOut;
    Listen(link.Add<PacketManager>().Screens);
}

void TestGame::Listen(ScreenSignals& screens) {
    // Makes a slot that notes a fixed name. It keeps just the pointer, so the name has to be a
    // string literal.
    const auto note = [this](const char* name) { return [this, name] { Shown.emplace_back(name); }; };
    screens.ShowToast.Connect([this](const std::string& text, float) { Shown.push_back(text); });
    screens.ShowNoConnection.Connect(note("NoConnection"));
    screens.GoBack.Connect(note("GoBack"));
    screens.OpponentChosen.Connect(note("OpponentChosen"));
    screens.TutorialOpponentChosen.Connect(note("TutorialOpponentChosen"));
    screens.WeaponAmmoRewarded.Connect([this](int amount) { Shown.push_back(Format("Rounds {0}", amount)); });
    screens.EquipmentAmmoRewarded.Connect([this](int amount) { Shown.push_back(Format("Charges {0}", amount)); });
    screens.ChallengeFinished.Connect([this](const std::string& data) { Shown.push_back(data); });
}

void TestGame::EnableMainGameObjects() {
    // LoadDatabase waits for this flag. The push manager is created only now, once the database
    // has loaded.
    MainObjectsEnabled = true;
    engine_.GetWorld().Create("Push").Add<OneSignalManager>();
}

void TestGame::RunUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // Real time, since the game's own clock stands still in this loop. A condition that stays
    // false ends the test with an exception instead of hanging it.
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline) throw std::runtime_error("the game never got that far");
        engine_.Frame(0);
        // The server answers only when polled, so without this a request sent in the frame would
        // stay open.
        if (options_.PollServer) options_.PollServer();
        std::this_thread::sleep_for(100us);
    }
}

void TestGame::Run(float seconds) {
    // Time passes in whole frames of the greatest length, so the total can miss the wanted seconds
    // by up to half a frame.
    for (int frames = RoundToInt(seconds / Clock::kLongestFrame); frames > 0; --frames) {
        engine_.Frame(Clock::kLongestFrame);
        if (options_.PollServer) options_.PollServer();
    }
}

void TestGame::LoadDatabase() {
    // Waiting for a dialog as well lets a start-up that stops early return at once instead of at
    // the deadline.
    RunUntil([this] { return MainObjectsEnabled || !Dialogs.empty(); });
}

void TestGame::Start() {
    LoadDatabase();
    // The built-in bases are loaded only after the player is ready. Settle then waits for the
    // requests of both steps.
    PacketManager::ClientStart([this] {
        ClientReady = true;
        GameManager::Me->LoadEmbedClients();
    });
    Settle();
}

} // namespace redoubt
