#include <gmock/gmock.h>

#include <atomic>

#include "foundation/CommonDB.h"
#include "game/Account.h"
#include "game/TestGame.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "server/Admin.h"
#include "server/GameServer.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

using namespace testing;

/// Players on devices of their own, one launch at a time, against the real server on loopback.
class RealServerTest : public Test {
protected:
    /// A launch up to the home base, with the pulls that the first home load makes.
    TestGame& Launch(const std::string& device) {
        now_ += 60;
        game_.emplace(TestGame::Options{.DataFolder = folder_.Location() / device, .Server = server_.Address()});
        game_->Start();
        if (!game_->ClientReady) return *game_;
        PacketManager::LoadDefenceLog();
        PacketManager::ClientLaterUpdate();
        game_->Settle();
        return *game_;
    }

    /// Registers a player who is worth raiding, and returns the account.
    Account::Identity AddVictim() {
        Launch("victim");
        Player().name = "Victim";
        Player().money = 10'000;
        Player().trophy = 100;
        PacketManager::ClientUpdate({"name", "money", "trophy"});
        game_->Settle();
        return {Account::MainId(), Account::MainUsername(), Account::MainNo()};
    }

    const GameClient& LoadOpponent(const std::string& id) {
        PacketManager::MissionAttackSpecificOpp(id, GameManager::Opponent, {});
        game_->Settle();
        return GameManager::Opponent;
    }

    StrikeSettlement Raid(const std::string& id) {
        Launch("raider");
        PacketManager::ClientChangeName("Raider");
        const GameClient& base = LoadOpponent(id);
        PacketManager::MissionOnlineStart(0, 0, 0);
        const StrikeSettlement paid = PacketManager::MissionOnlineFinish(
            {.TotalOppMoney = base.money, .TotalOppTrophy = base.trophy, .BombDiffused = true, .SafeBroken = true});
        game_->Settle();
        return paid;
    }

    void Restore(const Account::Identity& account) {
        PacketManager::ClientRestore(account.No, ParseInt(Split(account.Username, '-').at(1)));
        game_->Settle();
    }

    static void ExpectRaidedOnce(const GameClient& victim, const StrikeSettlement& raid) {
        EXPECT_EQ(victim.money, 10'000 - raid.LootMoney);
        EXPECT_EQ(victim.trophy, 100 - raid.TrophyChange);
        EXPECT_EQ(victim.defence_logs[0].OppName, "Raider");
        EXPECT_FALSE(victim.defence_logs[1].IsOwned());
    }
    static GameClient& Player() { return GameManager::Client; }

    std::atomic<int> now_ = 1'900'000'000;
    TemporaryFolder folder_;
    GameServer server_{{.DataDir = folder_.Location() / "server",
                        .ContentDir = ContentPath(),
                        .CipherPassword = ShippedSettings().CipherPassword,
                        .Clock = [this] { return now_.load(); }}};
    std::optional<TestGame> game_;
};

TEST_F(RealServerTest, AnAccountIsRegisteredUpdatedAndRestoredOnAnotherDevice) {
    const Account::Identity account = AddVictim();
    EXPECT_EQ(GameManager::CurrentTimeRough(), now_);
    PacketManager::TowerUpgrade(0);
    game_->Settle();
    const std::string record = Player().MongoClient.ToJson();

    Launch("new phone");
    PacketManager::ClientRestore(account.No, 1);
    Restore(account);
    EXPECT_THAT(game_->Shown, ElementsAre(GameDic::tr(Dic::restore_incorrect_id), "MainClientLoadFinished", "GoBack",
                                          GameDic::tr(Dic::restart_to_take_effect)));
    Launch("new phone");
    EXPECT_EQ(Account::MainId(), account.Id);
    EXPECT_EQ(Account::MainUsername(), account.Username);
    EXPECT_EQ(Player().MongoClient.ToJson(), record);
}

TEST_F(RealServerTest, ARestoreRefusedAfterTooManyWrongCodesSaysSo) {
    const Account::Identity account = AddVictim();
    Launch("new phone");
    for (int password = 1; password <= 6; ++password) PacketManager::ClientRestore(account.No, password);
    Restore(account);
    const std::string wrong = GameDic::tr(Dic::restore_incorrect_id), refused = GameDic::tr(Dic::restore_refused);
    EXPECT_THAT(game_->Shown, ElementsAre(wrong, wrong, wrong, wrong, wrong, refused, refused));
    EXPECT_NE(Account::MainId(), account.Id);
}

TEST_F(RealServerTest, AnInvitationPaysBothPlayersOnce) {
    const Account::Identity inviter = AddVictim();
    const int gold = Player().gold;

    Launch("friend");
    PacketManager::ShopInvRedeem(inviter.No);
    game_->Settle();
    EXPECT_EQ(Player().gold, gold + CommonDB::InviteRedeemGold);

    for (int launch = 0; launch < 2; ++launch) {
        Launch("victim");
        EXPECT_EQ(Player().gold, gold + CommonDB::InviteRedeemGold);
        EXPECT_EQ(Player().inv_cnt, 1);
    }
}

TEST_F(RealServerTest, ARaidReachesTheVictimExactlyOnce) {
    const Account::Identity victim = AddVictim();
    const StrikeSettlement raid = Raid(victim.Id);
    ASSERT_GT(raid.LootMoney, 0);
    ASSERT_GT(raid.TrophyChange, 0);
    ExpectRaidedOnce(LoadOpponent(victim.Id), raid);

    for (int launch = 0; launch < 2; ++launch) {
        Launch("victim");
        ExpectRaidedOnce(Player(), raid);
    }
    Launch("raider");
    ExpectRaidedOnce(LoadOpponent(victim.Id), raid);
}

TEST_F(RealServerTest, ARaidCountsOnceAcrossARestore) {
    const Account::Identity victim = AddVictim();
    const StrikeSettlement raid = Raid(victim.Id);
    Launch("new phone");
    Restore(victim);
    Launch("new phone");
    ExpectRaidedOnce(Player(), raid);
}

TEST_F(RealServerTest, ARaidCountsOnceAcrossTheRecoveryOfADamagedRecord) {
    const CapturedLog log;
    const Account::Identity victim = AddVictim();
    game_->Prefs().SetString("ClientData", "damaged");
    const StrikeSettlement raid = Raid(victim.Id);
    Launch("victim");
    ExpectRaidedOnce(Player(), raid);
}

TEST_F(RealServerTest, ALockedAccountEndsAtTheExitDialog) {
    const Account::Identity account = AddVictim();
    SetPlayerLocked(folder_.Location() / "server", account.Id, true);
    EXPECT_THAT(Launch("victim").Dialogs, ElementsAre(StartsWith("showExitMessage|" + account.Id)));
}

} // namespace
} // namespace redoubt
