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

} // namespace
} // namespace redoubt
