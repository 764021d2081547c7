/*
 * Checks what a finished strike or mission pays, changes in the player and tells the server. SetUp
 * replaces the balance figures with round ones, win_ describes a full win, and each case alters a
 * few of its fields before settling it through PacketManager. The settlement is returned at once,
 * while the update, report and push are seen after the queue has run empty.
 */
#include "game/ScriptedGameTest.h"
#include "platform/core/Format.h"

namespace redoubt {
namespace {

using namespace testing;

class SettlementTest : public ScriptedGameTest {
protected:
    /// Round numbers, so that the tests can state their sums.
    void SetUp() override {
        // The start loads the database and the player, so it has to come before the figures below,
        // which it would otherwise overwrite.
        Launch().Start();
        Database database = CommonDB::Installed();
        database.LootPercent = 0.25f;
        database.KillMoney = 10;
        database.HeadShotMoney = 30;
        database.BonusGold = 2;
        database.WeekCompMinScorePerAtck = 1;
        database.WeekCompLevels = {10, 20, 30, 400};
        database.WeekCompAwards = {100, 200, 300, 400};
        database.Leagues = {{0, "Low", 0, 0, 500, 5}, {1, "High", 1, 120, 700, 25}};
        StrikerBotData& bot = database.StrikerBots.Edit(0);
        bot.HealthR = {200}, bot.HealthK = {0}, bot.TherapyR = {600}, bot.TherapyK = {0};
        CommonDB::Install(std::move(database));
        // Nine seconds past the end still counts for the weekly score; the case that sets ten
        // seconds gets none.
        CommonDB::WeekCompFinishTime = kNow - 9;

        GameClient& player = Player();
        // Holds both separators of a defence log, to show that they are taken out there.
        player.name = "Re;x,";
        player.money = player.gold = player.xp = 0;
        player.trophy = 100;
        player.weekly_score = 10;
        // Slots count from 1 and 0 means empty: slot value 2 is weapons_data[1], 7 is
        // weapons_data[6] and 4 is equipments_data[3]. With the first equipment slot empty, its
        // count of 13 goes nowhere.
        player.weapon_slot_1 = 2, player.weapon_slot_2 = 7, player.equipt_slot_1 = 0, player.equipt_slot_2 = 4;
        GameManager::Opponent.notif_id = "victims-phone";
    }

    StrikeSettlement Finish() {
        const StrikeSettlement paid = PacketManager::MissionOnlineFinish(win_);
        game_->Settle();
        return paid;
    }
    std::vector<std::string> SentKeys() {
        std::vector<std::string> keys;
        for (const auto& entry : RecordMap::FromJson(Updates().back()->Body)) keys.push_back(entry.first);
        return keys;
    }

    StrikeOutcome win_{.TotalOppMoney = 1003,
                       .TotalOppTrophy = 100,
                       .PrimWeapAmmo = 11,
                       .SecWeapAmmo = 12,
                       .PrimEquiptCount = 13,
                       .SecEquiptCount = 14,
                       .KevlarPercent = 15,
                       .Team = {{{}, {.ID = 0, .Level = 4, .Health = 50}, {}}},
                       .BombDiffused = true,
                       .SafeBroken = true,
                       .HeadShotEnemies = 1,
                       .KilledEnemies = 4,
                       .TotalEnemies = 4,
                       .BonusGathered = true};
};

TEST_F(SettlementTest, AFullWinAgainstAPlayerPaysEverythingAndIsReported) {
    GameManager::Opponent.client_id = kOtherId;
    GameManager::Opponent.defence_logs[0].AttackerClientID = "earlier";
    const StrikeSettlement paid = Finish();

    // The prize and the weekly score are those of the league just reached; only the highest award is paid.
    EXPECT_THAT(paid, FieldsAre(100, 250, 250 + 700 + 60, 30, true));
    const GameClient& player = Player();
    // Loot is a quarter of 1003, cut to 250. Four kills, one a head shot, pay 3 * 10 + 30 = 60,
    // and the prize of 700 makes it 1010. Gold is the 300 award plus the bonus of 2. Trophies rise
    // from 100 to 130, past the 120 of the upper league, whose 25 points take the weekly score
    // from 10 to 35.
    EXPECT_EQ(std::tuple(player.money, player.gold, player.xp, player.trophy, player.weekly_score),
              std::tuple(1010, 302, 3, 130, 35));
    EXPECT_EQ(std::tuple(player.weapons_data[1].Ammo, player.weapons_data[6].Ammo, player.equipments_data[3].Ammo,
                         player.kevlar_percent),
              std::tuple(11, 12, 14, 15));
    EXPECT_EQ(player.strikers_data[0].Condition, ClientItemCondition::Healing);
    // The striker lost 150 of 200 health, so healing takes 600 * 150 / 200 = 450 seconds.
    EXPECT_EQ(player.strikers_data[0].LastTime, kNow + 450);
    EXPECT_THAT(SentKeys(), ElementsAre("weekly_score", "strikers_data", "weapons_data", "equipments_data",
                                        "kevlar_percent", "gold", "money", "trophy", "xp"));
    EXPECT_THAT(game_->Pushes, ElementsAre(HasSubstr("victims-phone")));
    // The plain name goes in the record, but the log entry has "Rex", since ; and , would split
    // it. Striker ID 0 is written as SI1, which leaves 0 for an empty place. The new entry stands
    // ahead of the earlier ones.
    EXPECT_THAT(server_.Seen("game_over").at(0)->Body,
                AllOf(StartsWith(Format(R"({{"_id":"{0}","name":"Re;x,","trophy":130,"weekly_score":35,"xp":3,)"
                                        R"("league":1,"oppId":"{1}","oppMoney":250,"oppTrophy":30,"oppDefenceLogs":)"
                                        R"("ID-1,FI0,FL0,SI1,SL4,TI0,TL0,PR100,CI{0},TC30,MN250,AT{2},RV1,ONRex,OX3,)"
                                        R"(OT130;)",
                                        kOwnId, kOtherId, kNow)),
                      HasSubstr("CIearlier")));
}

TEST_F(SettlementTest, ABuiltInBaseGetsNoPushAndNoEntryInTheReport) {
    // The opponent has no client_id, which makes it a built-in base; its notif_id alone brings no
    // push.
    CommonDB::WeekCompFinishTime = kNow - 10;
    EXPECT_EQ(Finish().TotalMoney, 1010);
    EXPECT_EQ(Player().weekly_score, 10);
    EXPECT_THAT(game_->Pushes, IsEmpty());
    EXPECT_THAT(server_.Seen("game_over").at(0)->Body, Not(HasSubstr("opp")));
}

TEST_F(SettlementTest, AnythingLessThanThreeStarsLosesTrophiesButNeverBelowZero) {
    Player().trophy = win_.TotalOppTrophy = 5;
    win_.KilledEnemies = 3;
    // Bomb, safe and kills weigh a third each: (1 + 1 + 3/4) / 3 gives 91. Kills pay 2 * 10 + 30 =
    // 50 and there is no prize. The settlement reports the full loss of 15, though the player had
    // just 5 to lose.
    EXPECT_THAT(Finish(), FieldsAre(91, 250, 250 + 50, -15, false));
    EXPECT_EQ(Player().trophy, 0);
    EXPECT_EQ(Player().weekly_score, 11);

    // No enemies at all counts as all killed, hence 33. With SafeBroken false there is no loot.
    win_ = {.TotalOppMoney = 1000};
    EXPECT_THAT(Finish(), FieldsAre(33, 0, 0, -15, false));
}

TEST_F(SettlementTest, MoreKillsThanDefendersAreNotSettled) {
    win_.KilledEnemies = 5;
    EXPECT_EQ(PacketManager::MissionOnlineFinish(win_).TotalMoney, 0);
    EXPECT_EQ(PacketManager::MissionSPFinish(win_, 0).TotalMoney, 0);
    // Checked without settling first, so it proves that neither call queued a request.
    EXPECT_TRUE(PacketManager::IsIdle());
}

TEST_F(SettlementTest, AMissionKeepsItsBestStarsAndPaysItsLootOnce) {
    using enum ClientSinglePlayerFlags;
    win_.BombDiffused = false;
    // 250 loot and 60 for the kills; a mission adds no league prize.
    EXPECT_EQ(PacketManager::MissionSPFinish(win_, 3).TotalMoney, 310);
    EXPECT_EQ(Player().missions_data[3].Flag, SafeBroken | AllEnemiesKilld);

    win_.BombDiffused = true;
    win_.KilledEnemies = 1;
    // One head shot pays 30 and the loot is not paid again. The stars of both attempts are joined,
    // so the weaker count of kills takes none away.
    EXPECT_EQ(PacketManager::MissionSPFinish(win_, 3).TotalMoney, 30);
    game_->Settle();
    const GameClient& player = Player();
    EXPECT_EQ(player.missions_data[3].Flag, BombDiffused | SafeBroken | AllEnemiesKilld);
    EXPECT_EQ(std::tuple(player.money, player.gold, player.xp, player.trophy), std::tuple(340, 0, 0, 100));
    // A mission leaves trophies and weekly score alone, so neither key is sent, and the bonus adds
    // no gold.
    EXPECT_THAT(SentKeys(), ElementsAre("strikers_data", "weapons_data", "equipments_data", "kevlar_percent", "gold",
                                        "money", "xp"));
    EXPECT_THAT(server_.Seen("game_over"), IsEmpty());
}

} // namespace
} // namespace redoubt
