#pragma once

#include <gmock/gmock.h>

#include <map>

#include "foundation/CommonDB.h"
#include "game/Account.h"
#include "game/TestGame.h"
#include "support/ScriptedServer.h"

namespace redoubt {

/// A game against a scripted server, which behaves well except where a test says otherwise.
class ScriptedGameTest : public testing::Test {
protected:
    using Exchange = ScriptedServer::Exchange;
    using Script = std::function<void(Exchange&)>;

    static constexpr int kNow = 1'900'000'000; ///< What the server's ping tells.
    static constexpr int kDeviceTime = 1'800'000'000;
    static constexpr const char* kOwnId = "aaaaaaaaaaaaaaaaaaaaaaaa";
    static constexpr const char* kOtherId = "bbbbbbbbbbbbbbbbbbbbbbbb";
    static constexpr int kOwnNo = 7;
    static constexpr int kPassword = 123456789;

    ScriptedGameTest();

    /// Ends the running game, if there is one, and wakes another on the same data folder.
    TestGame& Launch();
    /// Sets how the server treats each request whose target holds `part`. The longest part that matches counts.
    void On(const std::string& part, Script script) { scripts_[part] = std::move(script); }
    static Script Reply(std::string body, int status = 200);
    static void Silence(Exchange&) {}

    /// What the server has of a player: the record, under that id.
    static std::string RecordReply(GameClient record, const std::string& id);
    static GameClient& Player() { return GameManager::Client; }
    std::vector<Exchange*> Updates() { return server_.Seen("client_id/" + std::string(kOwnId) + "?"); }

    TemporaryFolder folder_;
    ScriptedServer server_;
    TestGame::Options options_;
    std::optional<TestGame> game_;

private:
    std::map<std::string, Script> scripts_;
};

} // namespace redoubt
