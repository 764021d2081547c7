#include <benchmark/benchmark.h>

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "foundation/Settings.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace redoubt {
namespace {

/// Once a start, on the main thread. Budget: 10 ms.
void DatabaseLoad(benchmark::State& state) {
    const Settings settings = LoadSettings(ContentPath());
    GameDic dictionary(settings);
    dictionary.Init();
    const std::string text = ReadFile(ContentPath("CommonDB.info"));
    for (auto _ : state) benchmark::DoNotOptimize(CommonDB::LoadInfo(text, settings.Version));
    CommonDB::Reset();
}
BENCHMARK(DatabaseLoad)->Unit(benchmark::kMillisecond);

/// What a screen pays for a label: the look-up of a key late in the list, and a number put into its text.
void LabelText(benchmark::State& state) {
    GameDic dictionary(LoadSettings(ContentPath()));
    dictionary.Init();
    for (auto _ : state) benchmark::DoNotOptimize(Format(GameDic::tr(Dic::attack_time), Format("{0:N0}", 1234567)));
}
BENCHMARK(LabelText);

} // namespace
} // namespace redoubt
