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

/// Most players have few trophies.
std::int64_t AnyTrophies(Random& random) {
    return random.Range(0, random.Range(1, 5000));
}

RecordMap NewPlayerRecord(int now, Random& random) {
    GameClient::CreateDefaultClient("Player,0,0,5000,50,6,1,2,4,0", now, random);
    RecordMap record = GameClient(now, random).MongoClient;
    GameClient::DefaultClient.reset();
    return record;
}

/// A new key each time.
std::string KeyHeader(Random& random) {
    return fmt::format("Idempotency-Key: {:016x}{:016x}\r\n", random.Next(), random.Next());
}

} // namespace

Population::Population(const std::filesystem::path& dataDir, int count) {
    const int now = static_cast<int>(std::time(nullptr));
    Random random;
    record_ = NewPlayerRecord(now, random);

    Player player{.PasswordHash = HashPassword(kPassword), .Record = record_, .Week = WeekAt(now)};
    Store(dataDir).Transact([&](Tables& tables) {
        tables.SetOpenWeek(player.Week);
        for (int i = 0; i < count; ++i) {
            player.Id = ids_.emplace_back(fmt::format("{:016x}{:08x}", random.Next(), i));
            player.Record.Set("trophy", AnyTrophies(random));
            player.Record.Set("shield_finish_time", now + (random.Chance(kShieldedShare) ? kSecondsPerDay : 0));
            player.WeeklyScore = random.Range(0, kMaxWeeklyScore);
            tables.Add(player);
        }
    });
}

void Population::SendOnce(LoopbackClient& client) {
    Random random;
    for (std::size_t i = 0; i < kResentPackets; ++i) {
        const Packet& packet = resent_.emplace_back(Packet{random.Pick(ids_), KeyHeader(random)});
        const auto reply = client.Put("client_id/" + packet.Id, R"({"money":5})", packet.Key);
        if (reply.Status != 200) throw std::runtime_error(fmt::format("update: {} {}", reply.Status, reply.Body));
    }
}

int Population::AnyNumber(Random& random) const {
    return 1 + random.Range(0, static_cast<int>(ids_.size()));
}

std::string Population::WholeRecord(Random& random) const {
    RecordMap record = record_;
    record.Set("trophy", AnyTrophies(random));
    record.Set("weekly_score", std::int64_t{random.Range(0, kMaxWeeklyScore)});
    return record.ToJson();
}

std::string Population::BattleResult(Random& random) const {
    return fmt::format(R"({{"_id":"{}","name":"Raider","trophy":{},"weekly_score":{},"xp":900,"league":1,"oppId":"{}",)"
                       R"("oppMoney":120,"oppTrophy":9,"oppDefenceLogs":"FI1,FL2,PR91,AT{},RV1,ONRaider;"}})",
                       random.Pick(ids_), AnyTrophies(random), random.Range(0, kMaxWeeklyScore), random.Pick(ids_),
                       std::time(nullptr));
}

std::vector<RequestKind> Population::RequestKinds() const {
    std::vector<RequestKind> kinds;
    const auto get = [&](const char* name, auto path) {
        kinds.push_back({name, [path](LoopbackClient& client, Random& random) { return client.Get(path(random)); }});
    };
    // Each with a new idempotency key, as the game's queue sends them.
    const auto put = [&](const char* name, auto path, auto body) {
        kinds.push_back({name, [=](LoopbackClient& client, Random& random) {
                             return client.Put(path(random), body(random), KeyHeader(random));
                         }});
    };
    const auto fixed = [](std::string text) { return [text](Random&) { return text; }; };
    const auto withId = [this](std::string start) {
        return [this, start](Random& random) { return start + random.Pick(ids_); };
    };
    const auto wholeRecord = [this](Random& random) { return WholeRecord(random); };

    put("update", withId("client_id/"), [](Random& random) {
        return fmt::format(R"({{"money":{},"towers_data":"I1,L{},C2,PX4221,PY940,PZ5663;"}})", random.Range(0, 99999),
                           random.Range(1, 100));
    });
    put("full update", withId("client_id/"), wholeRecord);
    kinds.push_back({"update again", [this](LoopbackClient& client, Random& random) {
                         const std::size_t packet = random.Range(0, static_cast<int>(resent_.size()));
                         return client.Put("client_id/" + resent_[packet].Id, R"({"money":5})", resent_[packet].Key);
                     }});
    put("register", fixed("client"), wholeRecord);
    put("game over", fixed("game_over"), [this](Random& random) { return BattleResult(random); });
    put(
        "invite", [this](Random& random) { return fmt::format("client_inv/{}/1", AnyNumber(random)); }, fixed("{}"));
    get("restore", [this](Random& random) {
        const int number = AnyNumber(random);
        return fmt::format("client_restore/{}/{}-{}", number, GameClient::ClientNoToInvID(number), kPassword);
    });
    get("load", withId("client_id/"));
    get("later", withId("later/"));
    get("find opponent", [](Random& random) { return fmt::format("find_opp/{}/20", AnyTrophies(random)); });
    get("leaderboard", withId("leader_board/0/100/"));
    get("weekly board", withId("leader_board/1/100/"));
    get("defence logs", withId("static/defenceLogs?_id="));
    get("week info", fixed("static/weekInfo"));
    get("database", fixed("files/CommonDB.info"));
    get("ping", fixed("ping"));
    kinds.push_back(
        {"mix", [kinds](LoopbackClient& client, Random& random) { return random.Pick(kinds).Send(client, random); }});
    return kinds;
}

} // namespace redoubt
