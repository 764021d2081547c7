// What the rest of the game relies on in content/CommonDB.info and the English dictionary.

#include "support/ShippedContent.h"

#include <gtest/gtest.h>

#include <numeric>

#include "foundation/Funcs.h"
#include "platform/core/Text.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

// Sprites count from 0, so the seven striker levels and the last league's category share this
// upper end.
constexpr int kLastRankSprite = 6;

class ShippedContentTest : public testing::Test {
    ShippedContent content_;
};

TEST_F(ShippedContentTest, LoadsWithoutANoticeForReleasedAndUnreleasedApps) {
    const CapturedLog log;
    // Loads the tables for the released version and for a newer one. In both, a listed network
    // needs exactly one row of keys: none would leave it without keys, and two would leave the
    // choice open.
    for (const int version : {CommonDB::ReleaseVersion, CommonDB::ReleaseVersion + 1}) {
        EXPECT_TRUE(CommonDB::LoadInfo(ShippedContent::DatabaseText(), version));
        for (const ADSystem network : CommonDB::ADSystems) {
            EXPECT_NE(network, ADSystem::None);
            EXPECT_EQ(std::ranges::count(CommonDB::AdSystemKeys, network, &ADSystemData::AdSystem), 1);
        }
    }
    EXPECT_EQ(log.Lines, std::vector<std::string>());
    EXPECT_GE(LoadSettings(ContentPath()).Version, CommonDB::RecomandedVersion);
}

TEST_F(ShippedContentTest, TablesHaveTheRowsThatCodeAndArtExpect) {
    EXPECT_EQ(CommonDB::TotRegions, 5);
    EXPECT_EQ(CommonDB::Towers.Count(), 5);
    // Levels 0 to 100, the same top to which BringIntoRange cuts a tower's level.
    EXPECT_EQ(CommonDB::MaxTowerLevels, 101);
    EXPECT_EQ(CommonDB::StrikerBots.Count(), 6);
    EXPECT_EQ(CommonDB::StrikeBotLevels, kLastRankSprite + 1);
    EXPECT_EQ(CommonDB::Equipments.Count(), EquiptData::kPieceCount);
    EXPECT_EQ(CommonDB::SinglePlayerMissions.Count(), 30);
    EXPECT_EQ(CommonDB::DailyChallenges.Count(), 24);
    EXPECT_EQ(CommonDB::Leagues[0].MinTrophy, 0);
    EXPECT_EQ(CommonDB::Leagues.Last().Category, kLastRankSprite);

    ASSERT_EQ(CommonDB::Weapons.Count(), 25);
    for (const WeaponData& weapon : CommonDB::Weapons) {
        // UIDs count from 0 with five weapons to a category: UID 7 gives category 7 / 5 + 1 = 2
        // and sprite 8.
        EXPECT_EQ(weapon.Category, static_cast<WeaponCat>(weapon.UID / 5 + 1)) << weapon.Name;
        EXPECT_EQ(weapon.SpriteNo, weapon.UID + 1) << weapon.Name;
    }
    for (const BuyMoneyData& offer : CommonDB::ExGold2MoneyItems) {
        // The exchange is expected to pay gold times MoneyPerGold, so another figure in the offer
        // would promise a different sum.
        EXPECT_EQ(offer.MoneyAmount, CommonDB::GoldToMoney(offer.GoldAmount));
    }
}

TEST_F(ShippedContentTest, EveryWheelFitsTheOnePicture) {
    // The wheels share one picture, so a kind in a different slot would pay something other than
    // what the player sees. The amounts may still differ.
    const Table<int>& kinds = CommonDB::SpinWheels[0].WheelKind;
    EXPECT_EQ((std::array{kinds[0], kinds[1], kinds[7]}), (std::array{-2, -1, -1}));
    for (const SpinWheelData& wheel : CommonDB::SpinWheels) EXPECT_EQ(wheel.WheelKind, kinds);
}

TEST_F(ShippedContentTest, TowersFitTheRecordAndCanBeBuiltOnceUnlocked) {
    for (const TowerCntData& row : CommonDB::TowerCnts) {
        // A player who builds up to the limit of each kind needs a slot for every tower, so the
        // sum of a row has to fit and not just its single counts.
        EXPECT_LE(std::accumulate(row.TowerCnt.begin(), row.TowerCnt.end(), 0), GameClient::kTowerSlots);
    }
    GameClient player = ShippedContent::NewPlayer();
    for (const TowerData& tower : CommonDB::Towers) {
        // UnlockLevel is used in two ways: as a region counted from 1, and as the player level at
        // which the count table must already allow one such tower.
        EXPECT_TRUE(CommonDB::Regions.Has(tower.UnlockLevel - 1)) << tower.Name;
        player.xp = CommonDB::LevelToXP(tower.UnlockLevel);
        EXPECT_GT(CommonDB::MaxTowerCnt(player, static_cast<ClientTowerID>(tower.UID + 1)), 0) << tower.Name;
        EXPECT_TRUE(std::ranges::is_sorted(tower.UpCosts) && std::ranges::is_sorted(tower.UpDurs)) << tower.Name;
        // Index 1 is the level that a purchase gives, so buying a tower must take some time.
        EXPECT_GT(tower.UpDurs[1], 0) << tower.Name;
    }
}

TEST_F(ShippedContentTest, ANewPlayerIsReadyToRaid) {
    GameClient player = ShippedContent::NewPlayer(100'000);
    EXPECT_EQ(Funcs::EnergyCurrentAmount(player, 100'000), CommonDB::EnergyCapacity);
    for (const int slot : {player.weapon_slot_1, player.weapon_slot_2}) {
        // ASSERT and not EXPECT, because the next lines follow the pointer and index with slot -
        // 1, which a free slot 0 would turn into -1.
        ASSERT_TRUE(CommonDB::WeaponInSlot(slot));
        EXPECT_EQ(player.weapons_data[slot - 1].Level, 1);
        EXPECT_EQ(CommonDB::WeaponInSlot(slot)->UnlockLevel, 1);
    }
    for (const int slot : {player.equipt_slot_1, player.equipt_slot_2}) {
        ASSERT_TRUE(CommonDB::EquipmentInSlot(slot));
        EXPECT_GT(player.equipments_data[slot - 1].Ammo, 0);
        EXPECT_EQ(CommonDB::EquipmentInSlot(slot)->UnlockLevel, 1);
    }
    EXPECT_EQ(CommonDB::StrikerBots[0].UnlockLevel, 1);
    EXPECT_GT(player.money, CommonDB::Towers[0].UpCosts[1] + Funcs::AttackCost(player));
}

TEST_F(ShippedContentTest, EveryKeyHasAnEnglishTextThatFitsInADataString) {
    EXPECT_EQ(GameDic::Lang->DyTexts.size(), 104u);
    for (int key = 0; key < kDicCount; ++key) {
        const std::string text = GameDic::tr(static_cast<Dic>(key));
        // The challenge popup puts '#' between description and prize, so a text with its own '#'
        // would blur where a field ends.
        EXPECT_FALSE(text.starts_with('%') || Contains(text, "#")) << text;
    }
}

} // namespace
} // namespace redoubt
