/*
 * Runs the request handler in the test's own process, without a socket, on a temporary folder.
 * Send builds a request and returns the whole reply; Get, Put and the helpers above them go
 * through BodyOf, which expects status 200, so a test that expects a refusal has to use Send. The
 * database, the clock and the handler are shared by the helpers, and the first two outlive a
 * Restart. Launch, Offer and ReportRaid play the longer exchanges of a game.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/core/Crypto.h"
#include "platform/core/Files.h"
#include "server/api/Api.h"

namespace redoubt {

using nlohmann::json;

/// The request handler on a database of its own, with a clock that the test moves.
class ApiFixture : public testing::Test {
protected:
    /// Wednesday 2027-01-06 12:00:00 UTC.
    static constexpr std::int64_t kStart = 1'799'236'800;

    struct Account {
        std::string Id;
        std::string UserName;
        int Number = 0;
    };

    ApiFixture() { Restart(); }

    void Restart() {
        // The old handler has to be gone before a new one opens the same folder; the reset also
        // makes a repeated call start from the files alone.
        api_.reset();
        // The clock reads now_ at each call, so a test moves time by changing it. Any error that
        // the server reports fails the running test, even when the reply looks right.
        api_.emplace(ServerOptions{.DataDir = folder_.Location(),
                                   .CipherPassword = "north gate",
                                   .PublicAddress = "game.example",
                                   .Clock = [this] { return now_; },
                                   .OnError = [](const std::string& message) { ADD_FAILURE() << message; }},
                     ServerContent{.Files = {{"CommonDB.info", "the tables"}},
                                   .LeagueThresholds = {0, 100, 400},
                                   .WeekPrizes = {300, 200, 100},
                                   .InviteGold = 25,
                                   .MaxInviteCount = 2,
                                   .LootPercent = 0.5f,
                                   .MostWeeklyScorePerRaid = 50});
    }

    static std::string CredentialOf(const Account& player) {
        // HTTP Basic authentication, with the id as the user and the whole user name, password
        // digits included, as the secret.
        return "Basic " + crypto::ToBase64(crypto::AsBytes(player.Id + ':' + player.UserName));
    }

    /// With the credential of `asker`, when there is one.
    ApiReply Send(const std::string& method, const std::string& path, const std::string& body = "",
                  const decltype(ApiRequest::Query)& query = {}, const Account* asker = nullptr,
                  decltype(ApiRequest::Headers) headers = {}) {
        ApiRequest request{method, "/api/redoubt/" + path, body, query, std::move(headers)};
        // Set last, so an asker replaces an authorization header given by the caller.
        if (asker) request.Headers["authorization"] = CredentialOf(*asker);
        return api_->Handle(request);
    }

    static std::string BodyOf(const ApiReply& reply) {
        // A wrong status is recorded as a failure but does not stop the test; the body is still
        // returned and may then fail to parse.
        EXPECT_EQ(reply.Status, HttpStatus::Ok) << reply.Body;
        return reply.Body;
    }

    std::string Get(const std::string& path) { return BodyOf(Send("GET", path)); }
    std::string Get(const std::string& path, const Account& asker) { return BodyOf(Send("GET", path, "", {}, &asker)); }
    std::string Put(const std::string& path, const json& body) { return BodyOf(Send("PUT", path, body.dump())); }
    std::string Put(const std::string& path, const json& body, const Account& asker) {
        return BodyOf(Send("PUT", path, body.dump(), {}, &asker));
    }

    Account Register(const json& record = json::object()) {
        const json reply = json::parse(Put("client", record));
        // The reply is the one place where the user name appears in full, so it is kept for later
        // credentials.
        return {reply.at("client_id"), reply.at("client_un"), reply.at("client_no")};
    }

    std::string Update(const Account& player, const json& values) {
        return Put("client_id/" + player.Id, values, player);
    }
    /// The public view.
    json Load(const Account& player) { return json::parse(Get("client_id/" + player.Id)); }

    static std::string RestorePath(const Account& player) {
        return fmt::format("client_restore/{}/{}", player.Number, player.UserName);
    }

    /// What a game does at its start: an update, then the later queue, whose additions it applies to its own record
    /// and sends back with the batch number. Returns the additions.
    json Launch(const Account& player) {
        // Sent even though it changes nothing, because the queue is read after an update.
        Update(player, json::object());
        const ApiReply reply = Send("GET", "later/" + player.Id, "", {}, &player);
        if (BodyOf(reply) == "none") return json::object();
        const std::string added = json::parse(reply.Body).at("later_add");
        const json additions = added.empty() ? json::object() : json::parse(added);
        const json own = json::parse(BodyOf(Send("GET", "client_id/" + player.Id, "", {{"own", "1"}}, &player)));
        json applied = json::object();
        // An addition is text such as "int$50": after the four characters "int$" comes 50, so 5
        // gold of his own becomes 55. A key that he lacks counts from 0.
        for (const auto& [key, value] : additions.items())
            applied[key] = own.value(key, 0) + std::stoi(value.get<std::string>().substr(4));
        // The header names the batch that these sums contain. It must come from the same reply as
        // the additions.
        EXPECT_EQ(BodyOf(Send("PUT", "client_id/" + player.Id, applied.dump(), {}, &player,
                              {{"later-applied", reply.Headers.at("Later-Batch")}})),
                  "ok");
        return additions;
    }

    /// Searches as `raider` until the search offers `victim`.
    void Offer(const Account& raider, const Account& victim) {
        // Searches at the victim's own trophies, the place where he is nearest; a record without
        // trophies counts as 0.
        const std::string path = fmt::format("find_opp/{}/1", Load(victim).value("trophy", 0));
        // Others may be offered first, so the search is repeated, but with an end in case the
        // victim cannot be found at all.
        for (int i = 0; i < 500; ++i) {
            if (Get(path, raider) == victim.Id) return;
        }
        ADD_FAILURE() << "the search never offered " << victim.Id;
    }

    /// A raid found by the search and reported as a game reports it.
    void ReportRaid(const Account& raider, const Account& victim, int loot, int trophies) {
        Offer(raider, victim);
        Put("game_over", Raid(raider, victim, loot, trophies), raider);
    }

    // Builds the report without sending it, so a test can also send it with no offer before it.
    // The log names a false raider and carries a second entry, both of which the game could have
    // made up.
    json Raid(const Account& raider, const Account& victim, int loot, int trophies) const {
        return {{"_id", raider.Id},
                {"oppId", victim.Id},
                {"oppMoney", loot},
                {"oppTrophy", trophies},
                {"oppDefenceLogs", fmt::format("PR91,CIforged,AT{},RV1,ONRaider;CIstale;", now_)}};
    }

    // Declared before the handler, which uses the clock and the folder: they exist when the
    // constructor calls Restart and are destroyed after it.
    std::int64_t now_ = kStart;
    TemporaryFolder folder_;
    std::optional<Api> api_;
};

} // namespace redoubt
