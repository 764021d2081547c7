#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/Scenes.h"
#include "battle/Layers.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/input/Input.h"
#include "platform/net/CurlHttp.h"
#include "platform/outside/desktop/StandIns.h"
#include "platform/render/Screen.h"
#include "server/Admin.h"
#include "server/GameServer.h"

namespace redoubt {
namespace {

Settings SettingsFor(const LaunchOptions& options) {
    Settings settings = LoadSettings(ContentPath());
    settings.EnumStoreSet = options.Store.value_or(settings.EnumStoreSet);
    settings.DebugMode = options.Debug.value_or(settings.DebugMode);
    return settings;
}

/// Such as "fa" for the locale "fa_IR.UTF-8".
std::string LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "";
}

/// A page of the store's own server, such as the privacy notice, as a page of the server at `address`. A phone reaches
/// the store's server by name; this game plays wherever it was told to, or on its built-in server.
std::string OnServer(const std::string& url, const AppStore& store, const std::string& address) {
    constexpr std::string_view kScheme = "http://";
    if (!url.starts_with(kScheme)) return url;
    const std::size_t pathAt = std::min(url.find('/', kScheme.size()), url.size());
    const std::string hostAndPort = url.substr(kScheme.size(), pathAt - kScheme.size());
    const std::string host = hostAndPort.substr(0, hostAndPort.find(':'));
    if (host != store.Website && host != store.IpAddress) return url;
    return std::string(kScheme) + address + url.substr(pathAt);
}

double RealCalendar() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

Game::Game(const LaunchOptions& options)
    : options_(options),
      settings_(SettingsFor(options)),
      dictionary_(settings_),
      serverAddress_(options.Server),
      engine_(std::make_unique<Engine>(options.Seed)) {
    World& world = GetWorld();
    world.Time.CalendarAtStart = options.Calendar ? static_cast<double>(options.Calendar()) : RealCalendar();
    // The preferences lock the data folder, so they come before anything else that writes there.
    world.Install<Preferences>(options.DataFolder());
    StoreLanguageChoice();
    if (serverAddress_.empty()) StartEmbeddedServer();
    for (AppStore& store : dictionary_.Stores)
        store.PrivacyPolicyURL = OnServer(store.PrivacyPolicyURL, store, serverAddress_);

    world.Install<Http, CurlHttp>(serverAddress_);
    world.Get<Input>();
    world.Get<Audio>();
    world.Get<Screen>().Resize(options.Size);
    world.Get<Screen>().Fullscreen = options.Fullscreen;
    InstallDesktopStandIns(world);
    SetUpCollisions(world);

    DefineScenes(world, {options_, settings_, dictionary_});
    world.LoadScene(kFirstScene);
}

Game::~Game() = default;

void Game::SkipTime(int seconds) {
    GetWorld().Time.CalendarAtStart += seconds;
    GameManager::ServerClientTimeDifference -= seconds;
}

void Game::StartEmbeddedServer() {
    // The player's record is in the preferences too, and a server that does not know it is told again.
    if (const auto damage = SetDamagedDatabaseAside(options_.DataFolder()))
        Log::Error("The built-in server starts afresh, because its database is damaged or lost its key: " + *damage);
    server_ = std::make_unique<GameServer>(ServerOptions{.DataDir = options_.DataFolder(),
                                                         .ContentDir = ContentPath(),
                                                         .CipherPassword = settings_.CipherPassword,
                                                         .ProjectName = settings_.Store().ProjectName,
                                                         .Clock = options_.Calendar,
                                                         .OnError = Log::Error});
    serverAddress_ = server_->Address();
}

void Game::StoreLanguageChoice() {
    auto& preferences = GetWorld().Get<Preferences>();
    preferences.SetString("system_lang", LocaleLanguage());
    if (options_.Lang) preferences.SetString("override_lang", std::string(NameOf(*options_.Lang)));
}

} // namespace redoubt
