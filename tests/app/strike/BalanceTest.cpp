/*
 * Fights whole strikes by autopilot to check that kits, rewards and sound stay within bounds. The
 * region tests pair a mission with a player level and expect a win, while the others cover a
 * hopeless fight, a player without means and the recorded mix. They build on Campaign for the
 * running game and on RunTrial for the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/strike/Campaign.h"
#include "foundation/CommonDB.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "playtest/Trial.h"

// A few strikes that stake out the balance. redoubt-balance measures all of it.
namespace redoubt {
namespace {

using Balance = Campaign;

struct Outing {
    int Mission, PlayerLevel;
};

struct RegionStrike : Campaign, testing::WithParamInterface<Outing> {};

TEST_P(RegionStrike, IsWonWithTheKitOfItsStage) {
    const auto [mission, playerLevel] = GetParam();
    EXPECT_TRUE(RunTrial(game, RaidKit::AtLevel(playerLevel), MissionBase(mission)).Won);
}

// The names come from the mission alone, as in Mission2 for {2, 1}, so a mission can be listed
// only once.
INSTANTIATE_TEST_SUITE_P(Regions, RegionStrike,
                         testing::Values(Outing{2, 1}, Outing{6, 3}, Outing{12, 5}, Outing{18, 8}, Outing{24, 13}),
                         [](const auto& info) { return "Mission" + std::to_string(info.param.Mission); });

TEST_F(Balance, TheStarterKitLosesInTheTopBand) {
    // The trophies are set before the opponent is requested, so that the search already sees them.
    GameManager::Client.trophy = 5000;
    PacketManager::AttackEmbedClient();
    game.UntilSection("OppBase");
    const TrialResult result = RunTrial(game, RaidKit::AtLevel(1), GameClient(GameManager::Opponent));
    EXPECT_FALSE(result.Won);
    EXPECT_EQ(result.Life, 0);
}

TEST_F(Balance, APlayerWithNothingLeftCanStillWinAMissionAndBuySomething) {
    GameClient& client = GameManager::Client;
    client.money = client.gold = client.kevlar_percent = 0;
    client.energy_time = GameManager::CurrentTimeRough();
    client.strikers_data[0].Condition = ClientItemCondition::Healing;
    // The first striker is healing for another hour, so he cannot help in this mission.
    client.strikers_data[0].LastTime = GameManager::CurrentTimeRough() + 3600;

    BeginMission();
    Autopilot::Fight(game, kInfinity, kCasual);
    Play("until shown btnGoHome\nexpect text StrikeEnd/lblTitle Victory");
    EXPECT_GE(client.money, CommonDB::Weapons[client.weapon_slot_1 - 1].UpgradeCost[2]);
}

TEST_F(Balance, TheMixOfAStrikeIsNeitherSilentNorClipped) {
    Audio& audio = game.GetWorld().Get<Audio>();
    LandAt(game, MissionBase(5));
    audio.StartRecording();
    Autopilot::Fight(game);
    const std::vector<float> mix = audio.TakeRecording();

    constexpr std::size_t kSecond = 2 * Mixer::kRate;
    ASSERT_GT(mix.size(), 10 * kSecond);
    float peak = 0;
    // Only full seconds are examined: a mix of 12.5 seconds gives 12 checks and drops the rest,
    // which could be quiet merely for being short.
    for (std::size_t start = 0; start + kSecond <= mix.size(); start += kSecond) {
        float loudest = 0;
        for (std::size_t i = start; i < start + kSecond; ++i) loudest = std::max(loudest, std::abs(mix[i]));
        EXPECT_GT(loudest, 0.01f) << "in second " << start / kSecond;
        peak = std::max(peak, loudest);
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    // The limiter may touch its ceiling, but a wave that rests on it has been cut flat.
    const auto isAtCeiling = [](float sample) { return std::abs(sample) > 0.999f; };
    // In a mix of a million samples fewer than 100 may touch the ceiling.
    EXPECT_LT(std::ranges::count_if(mix, isAtCeiling), std::ssize(mix) / 10'000);
}

} // namespace

} // namespace redoubt
