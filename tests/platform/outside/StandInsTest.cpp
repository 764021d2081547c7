#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/outside/desktop/Journal.h"
#include "platform/outside/desktop/StandIns.h"

namespace redoubt {
namespace {

TEST(PlaceholderAd, HoldsGameTimeAndCannotBeClosedEarly) {
    Engine engine;
    const Clock& time = engine.GetWorld().Time;
    PlaceholderAd& ad = engine.GetWorld().Get<StandIns>().Ad;
    std::vector<bool> endings;
    const auto ended = [&](bool watched) { endings.push_back(watched); };

    ad.Play({"Network"}, ended);
    EXPECT_ANY_THROW(ad.Play({"Another"}, ended));
    // Closing is refused at 5.9 seconds and accepted at 6.1 below. Left alone, the ad still plays
    // at 5.9 + 4 = 9.9 seconds and has ended by 10.1.
    engine.Run(5.9f);
    ad.Close();
    engine.Run(4);
    EXPECT_TRUE(ad.IsPlaying());
    EXPECT_EQ(time.Now, 0);
    engine.Run(0.2f);
    EXPECT_GT(time.Now, 0);

    ad.Play({"Network"}, ended);
    engine.Run(6.1f);
    ad.Close();
    // Running on past the full length shows that a closed ad does not report a second time.
    engine.Run(10);
    EXPECT_EQ(endings, (std::vector{true, false}));
}

TEST(Journal, KeepsTheNewestLinesWithinItsLimit) {
    const TemporaryFolder folder;
    const Clock time;
    Journal journal(folder.Location(), time);
    // About a million bytes are written. The files together may hold more than one limit's worth
    // but no more than two.
    for (int line = 0; line < 100; ++line) journal.Append("event", std::string(10'000, 'x'));
    // A byte that is not valid UTF-8 must not cost the journal its line.
    journal.Append("event", "last \xFF");

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Location())) bytes += file.file_size();
    EXPECT_GT(bytes, Journal::kMostBytes);
    EXPECT_LE(bytes, 2 * Journal::kMostBytes);
    EXPECT_NE(ReadFile(folder / Journal::kFileName).find("last"), std::string::npos);
}

} // namespace
} // namespace redoubt
