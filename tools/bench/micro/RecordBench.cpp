#include <benchmark/benchmark.h>

#include "foundation/Cipher.h"
#include "foundation/database/Database.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"

namespace redoubt {
namespace {

/// What every player action pays to store the record, short of the write to disk. Budget: 2 ms.
void RecordSave(benchmark::State& state) {
    constexpr int kNow = 1'800'000'000;
    Random random;
    GameClient::CreateDefaultClient(ParseDatabase(ReadFile(ContentPath("CommonDB.info"))).DefaultUserRow, kNow, random);
    GameClient player(kNow, random);
    for (auto _ : state) {
        player.UpdateMongoClient();
        benchmark::DoNotOptimize(Cipher::Encrypt(player.MongoClient.ToJson(), "pass phrase"));
    }
    GameClient::DefaultClient.reset();
}
BENCHMARK(RecordSave)->Unit(benchmark::kMillisecond);

/// A new player's record, as the server stores it.
std::string StoredRecord() {
    constexpr int kNow = 1'800'000'000;
    Random random;
    GameClient::CreateDefaultClient(ParseDatabase(ReadFile(ContentPath("CommonDB.info"))).DefaultUserRow, kNow, random);
    GameClient player(kNow, random);
    player.UpdateMongoClient();
    GameClient::DefaultClient.reset();
    return player.MongoClient.ToJson();
}

/// The server reads and writes a record for every request that changes a player, all on one thread.
void RecordFromJson(benchmark::State& state) {
    const std::string json = StoredRecord();
    for (auto _ : state) benchmark::DoNotOptimize(RecordMap::FromJson(json));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(RecordFromJson)->Unit(benchmark::kMicrosecond);

void RecordToJson(benchmark::State& state) {
    const RecordMap record = RecordMap::FromJson(StoredRecord());
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
}
BENCHMARK(RecordToJson)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace redoubt
