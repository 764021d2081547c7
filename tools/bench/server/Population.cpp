/*
 * Fills a new server database with made-up players and builds the requests that a benchmark sends
 * for them. The constructor writes the players in one transaction and keeps their ids and
 * credentials in two lists that share an index, so one index is enough to act for a player.
 * SendOnce must run against the started server before the kind "update again" is used, since that
 * kind draws from the packets it stored. The closures from RequestKinds run on many connections at
 * once: they read the lists and share two atomic counters, which hand out raids and invitations.
 */
#include "bench/server/Population.h"

#include <ctime>

#include "foundation/record/GameClient.h"
#include "server/api/RestorePassword.h"
#include "server/api/Week.h"
#include "server/storage/Store.h"

namespace redoubt {
namespace {

constexpr const char* kPassword = "123456789";
constexpr float kShieldedShare = 0.3f;
constexpr int kMaxWeeklyScore = 500;
/// Offers that the search made to each player before the run, each good for one raid.
constexpr int kOffersEach = 4;

/// Most players have few trophies.
std::int64_t AnyTrophies(Random& random) {
    return random.Range(0, random.Range(1, 5000));
}

// The default client has to exist before the GameClient is built. It is static, so it is reset
// once the record has been taken out of the temporary, and does not linger in the process that
// later runs the server.
RecordMap NewPlayerRecord(int now, Random& random) {
    GameClient::CreateDefaultClient("Player,0,0,5000,50,6,1,2,4,0", now, random);
    RecordMap record = GameClient(now, random).MongoClient;
    GameClient::DefaultClient.reset();
    return record;
}

/// The number of the player at `index`, in a new database.
int NumberOf(int index) {
    return index + 1;
}

/// A new one each time, as the game draws one for each request that it queues.
std::string KeyHeader(Random& random) {
    return fmt::format("Idempotency-Key: {:016x}{:016x}\r\n", random.Next(), random.Next());
}

} // namespace

Population::Population(const std::filesystem::path& dataDir, int count) {
    const int now = static_cast<int>(std::time(nullptr));
    Random random;
    record_ = NewPlayerRecord(now, random);

    Store store(dataDir);
    // One hash serves all players, since they share the password; it is computed once, outside the
    // loop.
    Player player{.PasswordHash = HashPassword(kPassword, store.Key()), .Record = record_, .Week = WeekAt(now)};
    store.Transact([&](Tables& tables) {
        tables.SetOpenWeek(player.Week);
        for (int i = 0; i < count; ++i) {
            // The index fills the last eight hex digits, so ids differ even if the random parts
            // agree: player 255 ends in 000000ff.
            player.Id = ids_.emplace_back(fmt::format("{:016x}{:08x}", random.Next(), i));
            // This relies on the store numbering new players from 1 in the order they are added,
            // as NumberOf assumes.
            credentials_.push_back(LoopbackClient::Credential(
                player.Id, fmt::format("{}-{}", GameClient::ClientNoToInvID(NumberOf(i)), kPassword)));
            player.Record.Set("trophy", AnyTrophies(random));
            player.Record.Set("shield_finish_time", now + (random.Chance(kShieldedShare) ? kSecondsPerDay : 0));
            player.WeeklyScore = random.Range(0, kMaxWeeklyScore);
            player.AllowWeeklyScore(player.WeeklyScore, player.Week);
            tables.Add(player);
        }
        // Noted after all players are in. With 10 players, round 3 offers player 8 the player (8 +
        // 3) % 10 = 1. The kind "game over" walks through the same pairs, so a change here needs
        // one there.
        for (int round = 1; round <= kOffersEach; ++round) {
            for (int i = 0; i < count; ++i) tables.NoteOffer(ids_[i], ids_[(i + round) % count], now);
        }
    });
}

void Population::SendOnce(LoopbackClient& client) {
    Random random;
    for (std::size_t i = 0; i < kResentPackets; ++i) {
        const int index = AnyIndex(random);
        // The idempotency key becomes part of the stored headers, so sending the packet again
        // repeats the key too.
        const Ask& packet =
            resent_.emplace_back(As(index, "client_id/" + ids_[index], R"({"money":5})", KeyHeader(random)));
        const auto reply = client.Put(packet.Path, packet.Body, packet.Headers);
        if (reply.Status != 200) throw std::runtime_error(fmt::format("update: {} {}", reply.Status, reply.Body));
    }
}

// The upper bound is exclusive, so the result is a valid index as long as there is at least one
// player.
int Population::AnyIndex(Random& random) const {
    return random.Range(0, static_cast<int>(ids_.size()));
}

// The extra lines follow the credential with nothing put between, so each must bring its own line
// end, as KeyHeader does.
Population::Ask Population::As(int index, std::string path, std::string body, std::string_view extra) const {
    return {std::move(path), std::move(body), credentials_.at(index) + std::string(extra)};
}

std::string Population::WholeRecord(Random& random) const {
    // Works on a copy, because connections call this at the same time and share the template.
    RecordMap record = record_;
    record.Set("trophy", AnyTrophies(random));
    record.Set("weekly_score", std::int64_t{random.Range(0, kMaxWeeklyScore)});
    return record.ToJson();
}

std::string Population::BattleResult(int raider, int victim, Random& random) const {
    // Doubled braces come out as single ones in the JSON. The last argument puts the present time
    // behind AT.
    return fmt::format(R"({{"_id":"{}","name":"Raider","trophy":{},"weekly_score":{},"xp":900,"league":1,"oppId":"{}",)"
                       R"("oppMoney":120,"oppTrophy":9,"oppDefenceLogs":"FI1,FL2,PR91,AT{},RV1,ONRaider;"}})",
                       ids_.at(raider), AnyTrophies(random), random.Range(0, kMaxWeeklyScore), ids_.at(victim),
                       std::time(nullptr));
}

std::vector<RequestKind> Population::RequestKinds() const {
    std::vector<RequestKind> kinds;
    // A PUT carries a new idempotency key, as each request that the game queues does.
    const auto add = [&](const char* name, bool put, auto ask) {
        // The closure holds its parts by value, as it outlives this call.
        kinds.push_back({name, [put, ask](LoopbackClient& client, Random& random) {
                             const Ask request = ask(random);
                             return put ? client.Put(request.Path, request.Body, request.Headers + KeyHeader(random))
                                        : client.Get(request.Path, request.Headers);
                         }});
    };
    const auto forAnyone = [this](std::string start, auto body) {
        return [this, start, body](Random& random) {
            const int index = AnyIndex(random);
            return As(index, start + ids_[index], body(random));
        };
    };
    const auto nothing = [](Random&) { return std::string(); };
    const auto count = static_cast<int>(ids_.size());

    add("update", true, forAnyone("client_id/", [](Random& random) {
            return fmt::format(R"({{"money":{},"towers_data":"I1,L{},C2,PX4221,PY940,PZ5663;"}})",
                               random.Range(0, 99999), random.Range(1, 100));
        }));
    add("full update", true, forAnyone("client_id/", [this](Random& random) { return WholeRecord(random); }));
    // Bypasses the helper above, which would add a new key; the stored headers already hold the
    // one sent the first time.
    kinds.push_back({"update again", [this](LoopbackClient& client, Random& random) {
                         const Ask& packet = resent_.at(random.Range(0, static_cast<int>(resent_.size())));
                         return client.Put(packet.Path, packet.Body, packet.Headers);
                     }});
    // Has no credential, because the player has no account yet.
    add("register", true, [this](Random& random) { return Ask{"client", WholeRecord(random)}; });
    add("game over", true, [this, count](Random& random) {
        // The counter gives each raid to one connection and runs on across kinds, so "mix" uses up
        // the same offers. With 10 players, raid 23 has raider 3 and victim (3 + 1 + 2) % 10 = 6,
        // which is the offer of round 3. Raid 40 throws.
        const int raid = raids_++;
        if (raid >= count * kOffersEach) throw std::runtime_error("every offer is used; give more --players");
        const int raider = raid % count;
        return As(raider, "game_over", BattleResult(raider, (raider + 1 + raid / count) % count, random));
    });
    add("invite", true, [this, count](Random& random) {
        const int redeemer = invitations_++;
        if (redeemer >= count) throw std::runtime_error("every player has redeemed a code; give more --players");
        // The offset runs from 1 to count - 1, so with two or more players nobody redeems their
        // own code: of 10 players, redeemer 7 with a draw of 4 gets inviter 12 % 10 = 2.
        const int inviter = (redeemer + 1 + random.Range(0, count - 1)) % count;
        return As(redeemer, fmt::format("client_inv/{}/1", NumberOf(inviter)), "{}");
    });
    add("restore", false, [this](Random& random) {
        const int index = AnyIndex(random);
        const int number = NumberOf(index);
        return As(index,
                  fmt::format("client_restore/{}/{}-{}", number, GameClient::ClientNoToInvID(number), kPassword));
    });
    add("load", false, forAnyone("client_id/", nothing));
    add("later", false, forAnyone("later/", nothing));
    add("find opponent", false,
        [this](Random& random) { return As(AnyIndex(random), fmt::format("find_opp/{}/20", AnyTrophies(random))); });
    add("leaderboard", false, forAnyone("leader_board/0/100/", nothing));
    add("weekly board", false, forAnyone("leader_board/1/100/", nothing));
    add("defence logs", false, forAnyone("static/defenceLogs?_id=", nothing));
    add("week info", false, [this](Random& random) { return As(AnyIndex(random), "static/weekInfo"); });
    add("database", false, [this](Random& random) { return As(AnyIndex(random), "files/CommonDB.info"); });
    add("ping", false, [this](Random& random) { return As(AnyIndex(random), "ping"); });
    // The list is copied into the closure before the mix joins it, so the mix cannot pick itself
    // and recurse.
    kinds.push_back(
        {"mix", [kinds](LoopbackClient& client, Random& random) { return random.Pick(kinds).Send(client, random); }});
    return kinds;
}

} // namespace redoubt
