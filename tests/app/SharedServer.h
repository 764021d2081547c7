#pragma once

#include "foundation/Settings.h"
#include "platform/core/Text.h"
#include "playtest/PlayedGame.h"
#include "server/GameServer.h"

namespace redoubt {

/// A real server that outlives the games that play on it, one after another.
class SharedServer {
public:
    /// It serves the shipped database with `from` replaced by `to`.
    explicit SharedServer(std::string_view from = "", std::string_view to = "") {
        for (const char* name : {"baked", "languages", "settings.json", "privacy.html"})
            std::filesystem::create_symlink(ContentPath(name), folder_ / name);
        WriteFile(folder_ / "CommonDB.info", Replace(ReadFile(ContentPath("CommonDB.info")), from, to));
        Start();
    }

    /// On the same port each time.
    void Start() {
        server_.emplace(ServerOptions{.DataDir = DataDir(),
                                      .ContentDir = folder_.Location(),
                                      .CipherPassword = LoadSettings(ContentPath()).CipherPassword,
                                      .Port = port_});
        port_ = server_->Port();
    }
    void Stop() { server_.reset(); }

    Path DataDir() const { return folder_ / "server"; }
    /// The same name gives the same device.
    LaunchOptions Device(const std::string& name) const {
        return {.DataDir = folder_ / name, .Server = "127.0.0.1:" + std::to_string(port_), .HideTutorial = true};
    }

private:
    TemporaryFolder folder_;
    int port_ = 0;
    std::optional<GameServer> server_;
};

} // namespace redoubt
