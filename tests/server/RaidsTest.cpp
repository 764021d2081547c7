/*
 * Follows a raid from the offer of a victim, through the raider's report, to the victim's game. A
 * reported loss shows at once in what the server says of the victim, but is also queued as a
 * relative change until an update from the victim's game names the batch that it was fetched with.
 * Report sends a result alone and is refused without a recent offer, while ReportRaid needs no
 * separate Offer. Time moves only when a test advances now_. The last tests check which opponents
 * are found.
 */
#include <set>

#include "ApiFixture.h"
#include "foundation/record/GameClient.h"

namespace redoubt {
namespace {

class Raids : public ApiFixture {
protected:
    // The entries of a default GameClient serve as the pattern, so unused places in the log exist
    // too and can be told by IsOwned().
    auto Logs(const Account& player) {
        const std::string text = BodyOf(Send("GET", "static/defenceLogs", "", {{"_id", player.Id}}, &player));
        return DeserializeItems(text, GameClient().defence_logs);
    }

    // Each request draws one opponent. With an even draw among three, 150 requests miss a given
    // one with a chance of about 10 to the power of -26.
    std::set<std::string> Found(const std::string& path, const Account& asker) {
        std::set<std::string> ids;
        for (int i = 0; i < 150; ++i) ids.insert(Get(path, asker));
        return ids;
    }

    HttpStatus Report(const Account& raider, const json& result) {
        return Send("PUT", "game_over", result.dump(), {}, &raider).Status;
    }

    // With 9000 and 50 trophies, these two stay out of the results of the searches around 2000 and
    // 5000 below.
    const Account raider_ = Register({{"trophy", 9000}});
    const Account victim_ = Register({{"money", 1000}, {"trophy", 50}});
};

TEST_F(Raids, ShowAtOnceAndReachTheVictimOnce) {
    const json result = Raid(raider_, victim_, 200, 12);
    Offer(raider_, victim_);
    Put("game_over", result, raider_);
    // The log entry must keep the time of the first report, kStart, and not that of the repeat ten
    // seconds later.
    now_ += 10;
    Restart();
    // The same result, sent again after a restart and with no new offer. Counted twice, it would
    // leave 600 money instead of 800.
    Put("game_over", result, raider_);
    EXPECT_EQ(Load(victim_)["money"], 800);
    EXPECT_EQ(Load(victim_)["trophy"], 38);
    EXPECT_EQ(Logs(victim_)[0].Serialize(),
              fmt::format("ID-1,FI-1,FL-1,SI-1,SL-1,TI-1,TL-1,PR91,CI{},TC12,MN200,AT{},RV1,ONRaider,OX0,OT0",
                          raider_.Id, kStart));
    EXPECT_FALSE(Logs(victim_)[1].IsOwned());

    // The update carries the game's own total, so the server still takes off the queued loss: 1100
    // - 200 = 900.
    Update(victim_, {{"money", 1100}, {"trophy", 50}}); // The victim's game knows nothing yet.
    EXPECT_EQ(Load(victim_)["money"], 900);
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-200"}, {"trophy", "int$-12"}}));
    EXPECT_EQ(Load(victim_)["money"], 900);
    // The game has now subtracted the loss itself, so the server must not do so again.
    Update(victim_, {{"money", 900}, {"trophy", 38}});
    EXPECT_EQ(Load(victim_)["money"], 900);
    EXPECT_EQ(Launch(victim_), json::object());
}

TEST_F(Raids, TakeNoMoreThanTheRulesAllowAndLogWhatTheyTook) {
    ReportRaid(raider_, victim_, 700, 40); // Half the money, and 30 trophies at most.
    EXPECT_EQ(Load(victim_)["money"], 500);
    EXPECT_EQ(Load(victim_)["trophy"], 20);
    // Half of the remaining 500 goes. Of the trophies just 20 are left to take, and the log shows
    // these real amounts, not the reported ones.
    ReportRaid(raider_, victim_, 2'147'483'647, 40);
    EXPECT_EQ(Load(victim_)["money"], 250);
    EXPECT_EQ(Load(victim_)["trophy"], 0);
    EXPECT_EQ(Logs(victim_)[0].MoneyChange, 250);
    EXPECT_EQ(Logs(victim_)[0].TrophyChange, 20);
    ReportRaid(raider_, victim_, 0, -2'147'483'647); // A defence that held wins trophies, as many as a raid can.
    EXPECT_EQ(Load(victim_)["trophy"], 30);
    Update(victim_, {{"money", 300}});
    // The queue holds 500 + 250 = 750 money lost, cut to the 300 that the game still has. The
    // trophies add up to -30 - 20 + 30 = -20.
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-300"}, {"trophy", "int$-20"}}));
}

TEST_F(Raids, CountOncePerOfferToTheRaiderWithinTheHour) {
    const Account other = Register({{"trophy", 9000}});
    EXPECT_EQ(Report(raider_, Raid(raider_, victim_, 10, 1)), HttpStatus::Forbidden); // Never offered.
    Offer(other, victim_);
    EXPECT_EQ(Report(raider_, Raid(raider_, victim_, 10, 1)), HttpStatus::Forbidden); // Offered to another.

    // Each report uses up one offer, so these three would allow three reports if none grew too
    // old.
    for (int i = 0; i < 3; ++i) Offer(raider_, victim_);
    EXPECT_EQ(Report(raider_, Raid(raider_, victim_, 10, 1)), HttpStatus::Ok);
    // An offer exactly 3600 seconds old still counts; one second later it doesn't.
    now_ += 3600;
    EXPECT_EQ(Report(raider_, Raid(raider_, victim_, 20, 1)), HttpStatus::Ok);
    now_ += 1;
    EXPECT_EQ(Report(raider_, Raid(raider_, victim_, 30, 1)), HttpStatus::Forbidden); // The third offer is too old.
    Offer(raider_, victim_);
    EXPECT_EQ(Report(raider_, Raid(raider_, victim_, 40, 1)), HttpStatus::Ok);
    EXPECT_EQ(Report(raider_, Raid(raider_, victim_, 50, 1)), HttpStatus::Forbidden);
    EXPECT_EQ(Load(victim_)["money"], 1000 - 10 - 20 - 40);
}

TEST_F(Raids, FillTheLogNewestFirst) {
    // The log holds 15 entries, so of the loots 1 to 17 the first two have dropped out.
    for (int loot = 1; loot <= 17; ++loot) ReportRaid(raider_, victim_, loot, 0);
    EXPECT_EQ(Logs(victim_).front().MoneyChange, 17);
    EXPECT_EQ(Logs(victim_).back().MoneyChange, 3);
}

TEST_F(Raids, OnOneselfOrInAnothersNameChangeNothing) {
    // A raid on oneself is answered "ok" but has no effect.
    EXPECT_EQ(Put("game_over", Raid(victim_, victim_, 200, 12), victim_), "ok");
    Offer(victim_, raider_);
    // The offer went to victim_, but raider_ signs the report, so it is refused.
    EXPECT_EQ(Report(raider_, Raid(victim_, raider_, 200, 12)), HttpStatus::Forbidden);
    EXPECT_EQ(Launch(victim_), json::object());
    EXPECT_EQ(Launch(raider_), json::object());
    EXPECT_FALSE(Logs(victim_)[0].IsOwned());
}

TEST_F(Raids, StayQueuedUntilTheUpdateThatAppliesThemNamesTheirBatch) {
    const std::string path = "later/" + victim_.Id;
    // The value of later_add is itself JSON in a text, hence the two parses. Works only while
    // something is queued, as the reply is otherwise "none".
    const auto fetch = [&] {
        const ApiReply reply = Send("GET", path, "", {}, &victim_);
        return std::pair(json::parse(json::parse(BodyOf(reply)).at("later_add").get<std::string>()),
                         reply.Headers.at("Later-Batch"));
    };
    // Sends the game's new total together with the batch number of the changes it already
    // contains.
    const auto confirm = [&](int money, const std::string& batch) {
        return Send("PUT", "client_id/" + victim_.Id, json{{"money", money}}.dump(), {}, &victim_,
                    {{"later-applied", batch}});
    };
    ReportRaid(raider_, victim_, 200, 0);
    const auto [lost, first] = fetch();
    EXPECT_EQ(lost, (json{{"money", "int$-200"}}));
    ReportRaid(raider_, victim_, 7, 0);
    // Fetching removes nothing, so the second reply holds both raids: 200 + 7.
    EXPECT_EQ(fetch().first, (json{{"money", "int$-207"}})) << "the reply was lost, and the fetch sent again";
    EXPECT_EQ(Load(victim_)["money"], 793);

    // The first batch covers the 200 but not the later 7, which stays queued: 800 - 7 = 793.
    EXPECT_EQ(BodyOf(confirm(800, first)), "ok"); // The game applied the first reply.
    EXPECT_EQ(Load(victim_)["money"], 793);
    const auto [rest, second] = fetch();
    EXPECT_EQ(rest, (json{{"money", "int$-7"}}));
    ReportRaid(raider_, victim_, 5, 0);
    // The number is far too high, yet the raid of 5 was never fetched and has to stay: 793 - 5 =
    // 788.
    EXPECT_EQ(BodyOf(confirm(793, "2147483647")), "ok") << "only what was handed out goes";
    // Naming an old batch once more removes nothing further.
    EXPECT_EQ(BodyOf(confirm(793, first)), "ok");
    EXPECT_EQ(Load(victim_)["money"], 788);
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-5"}}));
    EXPECT_EQ(Load(victim_)["money"], 788);
    EXPECT_EQ(Get(path, victim_), "none");
    EXPECT_EQ(Send("GET", path, "", {}, &victim_).Headers.at("Later-Batch"), "0");

    // A malformed batch number refuses the whole update, so the money of 0 isn't stored either.
    for (const char* batch : {"-1", "x", "1.5"}) EXPECT_EQ(confirm(0, batch).Status, HttpStatus::BadRequest) << batch;
    EXPECT_EQ(Load(victim_)["money"], 788);
}

TEST_F(Raids, ALossThatFindsNothingLeftToTakeGoesAtTheFetch) {
    ReportRaid(raider_, victim_, 200, 0);
    Update(victim_, {{"money", 0}}); // Spent before the game heard of the raid.
    // With no money left the loss comes to nothing and leaves the queue here. Kept, it would be
    // taken from the 500 earned afterwards.
    EXPECT_EQ(Get("later/" + victim_.Id, victim_), "none");
    Update(victim_, {{"money", 500}}); // Earned since.
    EXPECT_EQ(Load(victim_)["money"], 500);
    EXPECT_EQ(Get("later/" + victim_.Id, victim_), "none");
}

TEST_F(Raids, CountOnceForARestoredOrRecoveredGame) {
    ReportRaid(raider_, victim_, 200, 0);
    // A restored game gets the total without the queued loss and receives the loss through the
    // queue. With 800 here it would lose the 200 twice.
    EXPECT_EQ(json::parse(Get(RestorePath(victim_)))["money"], 1000);
    EXPECT_EQ(json::parse(BodyOf(Send("GET", "client_id/" + victim_.Id, "", {{"own", "1"}}, &victim_)))["money"], 1000);
    const std::string handedOut = Send("GET", "later/" + victim_.Id, "", {}, &victim_).Headers.at("Later-Batch");

    // That device is lost before it applies the changes; a restored one gets them, and a stale batch number from
    // before the restore drops nothing.
    EXPECT_EQ(json::parse(Get(RestorePath(victim_)))["money"], 1000);
    EXPECT_EQ(BodyOf(Send("PUT", "client_id/" + victim_.Id, "{}", {}, &victim_, {{"later-applied", handedOut}})), "ok");
    EXPECT_EQ(Launch(victim_), (json{{"money", "int$-200"}}));
    EXPECT_EQ(json::parse(Get(RestorePath(victim_)))["money"], 800);
    EXPECT_EQ(Get("later/" + victim_.Id, victim_), "none");
}

TEST_F(Raids, FindAnyUnshieldedPlayerNearbyButTheAsker) {
    const Account below = Register({{"trophy", 1990}});
    // A shield that finishes at this very second no longer protects.
    const Account level = Register({{"trophy", 2000}, {"shield_finish_time", now_}});
    const Account above = Register({{"trophy", 2100}});
    const Account shielded = Register({{"trophy", 2000}, {"shield_finish_time", now_ + 60}});
    // The 20 is no plain distance in trophies, since the player with 2100 is found from 2000 as
    // well.
    EXPECT_EQ(Found("find_opp/2000/20", raider_), (std::set{below.Id, level.Id, above.Id}));
    EXPECT_EQ(Found("find_opp/2000/20", level), (std::set{below.Id, above.Id}));
    EXPECT_EQ(Get("find_opp/5000/20", raider_), "none");

    // This is the moment when the last shield finishes, while the player below gets one that lasts
    // a second longer.
    now_ += 60;
    Update(below, {{"shield_finish_time", now_ + 1}});
    EXPECT_EQ(Found("find_opp/2000/20", raider_), (std::set{shielded.Id, level.Id, above.Id}));
}

TEST_F(Raids, AreSpreadOverPlayersWithTheSameTrophies) {
    for (int i = 0; i < 12; ++i) Register({{"trophy", 2000}});
    // At least 10 of the 12 must turn up, which a search that favours the first few matches would
    // not manage.
    EXPECT_GE(Found("find_opp/2000/1", raider_).size(), 10u);
}

} // namespace
} // namespace redoubt
