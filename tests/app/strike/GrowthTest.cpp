/*
 * Plays the same short strike three times in one game and compares what the world holds after the
 * first with what it holds after the third.
 */
#include <gtest/gtest.h>

#include "playtest/Footprint.h"
#include "playtest/HeavyStrike.h"
#include "playtest/PlayedGame.h"

namespace redoubt {
namespace {

TEST(Growth, StrikesInARowLeaveNoObjectsBehind) {
    constexpr float kSecondsOfFighting = 3;
    PlayedGame game({.HideTutorial = true});
    game.UntilSection("Home");
    game.UntilSynced();
    const auto strike = [&] {
        heavy_strike::Load(game, 1);
        heavy_strike::Fight(game, kSecondsOfFighting);
        heavy_strike::GoHome(game);
        return Footprint::Of(game.GetWorld());
    };

    // The baseline is taken after one whole strike, so whatever is made once and then kept does
    // not count as growth.
    const Footprint first = strike();
    strike();
    const Footprint third = strike();
    EXPECT_LE(third.Objects, first.Objects);
    EXPECT_LE(third.Components, first.Components);
}

} // namespace
} // namespace redoubt
