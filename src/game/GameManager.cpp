/*
 * Holds the shared game state's life cycle: `Init` publishes the manager as `Me`, the loaders fill
 * the built-in records, and the destructor puts shared statics back. Steps that touch the world or
 * screens are handed to `Flow`.
 */
#include "game/GameManager.h"

#include "foundation/Serialize.h"
#include "game/GameFlow.h"
#include "platform/scene/Object.h"
#include "services/AndroidPlugin.h"

namespace redoubt {

GameManager::~GameManager() {
    // A manager that is no longer `Me` must not wipe the state its successor uses.
    if (Me != this) return;
    Client = Opponent = TutClient = {};
    EmbedClients.clear();
    GameClient::DefaultClient.reset();
    GameMode = GameMODE::Build;
    MainBaseMode = MAINBASE_MODE::Home;
    IsOnSplashScreen = true;
    UsrChangedRegion = false;
    AutoTrigger = true;
    ServerClientTimeDifference = 0;
    StrikerTeamID = {};
    AttackPointPos = {};
    TarnelDebug::Stop();
}

bool GameManager::TutorialIsRunning() {
    return Me && Me->Tutotial && Me->Tutotial->IsActive();
}

int GameManager::CurrentTimeRough() {
    const int running = Me ? static_cast<int>(Me->Time().RealExact) : 0;
    // With 100 seconds running and a difference of -5000, the clock reads 5100.
    return running - ServerClientTimeDifference;
}

GameClient GameManager::NewRecord() {
    // Needs `Me` for the random source, so `Init` must come first.
    return GameClient(CurrentTimeRough(), Me->Rng());
}

void GameManager::Init() {
    Me = this;
    TarnelDebug::Start(DebugMode, &AndroidPlugin::Log);
    if (Flow) Flow->Init();
}

void GameManager::LoadEmbedClients() {
    const auto read = [](const std::string& text) {
        GameClient base = NewRecord();
        Serialize::LoadEmbedClientFromASCII(base, text);
        return base;
    };
    TutClient = read(TutClientTextAsset);
    // Set after reading, so that the text can't replace this id.
    TutClient.client_id = "Tutorial";
    EmbedClients.clear();
    for (const std::string& text : EmbedClientTextAssets) EmbedClients.push_back(read(text));
}

void GameManager::EnableMainGameObjects() {
    if (Flow) Flow->EnableMainGameObjects();
}

void GameManager::MainClientLoadFinished() {
    if (Flow) Flow->MainClientLoadFinished();
}

void GameManager::LoadMainBase(MAINBASE_MODE mode) {
    // Stored before the hand-over, so the mode holds even without a `Flow`.
    MainBaseMode = mode;
    if (Flow) Flow->LoadMainBase(mode);
}

void GameManager::LoadOpponentBase() {
    if (Flow) Flow->LoadOpponentBase();
}

} // namespace redoubt
