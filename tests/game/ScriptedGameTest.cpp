/*
 * Joins a data folder, a scripted server and a test game, and fills in default answers that let a
 * start-up run through. Each request goes to the longest key found in its target, so a test
 * overrides a default by setting the same key or a longer one. Launch copies options_, so a change
 * to them counts from the next launch.
 */
#include "game/ScriptedGameTest.h"

#include "platform/core/Format.h"

namespace redoubt {

ScriptedGameTest::ScriptedGameTest()
    : options_{.DataFolder = folder_.Location(),
               .Server = server_.Address(),
               .PollServer = [this] { server_.Poll(); },
               .Calendar = kDeviceTime} {
    // Catches what no longer part matches; without it at(longest) would throw.
    On("/", Reply("", 404));
    On("/api/", Reply("ok"));
    On("/ping?", Reply("2030-03-17T17:46:40Z"));
    On("/files/", Reply("", 404));
    On("/files/CommonDB.info", Reply(ShippedDatabase()));
    On("/client?", Reply(Format(R"({{"client_id":"{0}","client_un":"{1}-{2}","client_no":{3}}})", kOwnId,
                                GameClient::ClientNoToInvID(kOwnNo), kPassword, kOwnNo)));
    On("/client_id/-", Reply("none"));

    server_.OnRequest = [this](Exchange& exchange) {
        std::string longest;
        for (const auto& [part, script] : scripts_)
            if (exchange.Has(part) && part.size() > longest.size()) longest = part;
        scripts_.at(longest)(exchange);
    };
}

TestGame& ScriptedGameTest::Launch() {
    return game_.emplace(options_);
}

ScriptedGameTest::Script ScriptedGameTest::Reply(std::string body, int status) {
    return [body = std::move(body), status](Exchange& exchange) { exchange.Answer(body, status); };
}

std::string ScriptedGameTest::RecordReply(GameClient record, const std::string& id) {
    // The record is a copy, so the caller's client keeps its own MongoClient.
    record.UpdateMongoClient();
    record.SetMongoClient("_id", id);
    return record.MongoClient.ToJson();
}

} // namespace redoubt
