#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "foundation/GameDic.h"
#include "foundation/Settings.h"
#include "platform/Engine.h"

namespace redoubt {

class GameServer;

/// One run of the whole game, from its first scene on. A driver adds the window and steps it.
/// The managers are statics, so only one may exist at a time.
class Game {
public:
    /// Throws, with a message for the player, when the content or the data folder cannot be used.
    explicit Game(const LaunchOptions& options);
    ~Game();

    World& GetWorld() { return engine_->GetWorld(); }
    void Frame(float realSeconds = Engine::kSteadyStep) { engine_->Frame(realSeconds); }
    /// Time that passed between two frames, as while the device slept: timers run on, and nothing else moves.
    void SkipTime(int seconds);
    /// "HOST:PORT" of the server in use.
    const std::string& ServerAddress() const { return serverAddress_; }

private:
    void StartEmbeddedServer();
    void StoreLanguageChoice();

    LaunchOptions options_;
    Settings settings_;
    GameDic dictionary_;
    std::unique_ptr<GameServer> server_;
    std::string serverAddress_;
    /// Last, so that the world goes before what it uses.
    std::unique_ptr<Engine> engine_;
};

} // namespace redoubt
