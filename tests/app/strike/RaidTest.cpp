/*
 * Plays raids against a server that several devices share, one game at a time. The first test
 * signs a victim up, lets a raider find and beat that base, and then returns as the victim to
 * compare the log and the money with what the raid should have taken. The second stops the server
 * in the middle of a search and starts it again.
 */
#include <gtest/gtest.h>

#include "app/SharedServer.h"
#include "foundation/CommonDB.h"
#include "game/Account.h"
#include "game/GameManager.h"
#include "playtest/Script.h"

namespace redoubt {
namespace {

TEST(Raid, OnAnotherPlayersBaseShowsInThatPlayersDefenceLog) {
    const SharedServer server;
    std::string victim;
    int victimMoney = 0;
    {
        // The block ends this game before the raider's begins, so only what was synced to the
        // server carries over; hence the last wait for a sync.
        PlayedGame game(server.Device("victim"));
        RunScript(game, "until section Home\nuntil synced\nset shield_finish_time 0\nuntil synced");
        victim = Account::MainId();
        victimMoney = GameManager::Client.money;
    }

    std::string raider;
    int stolen = 0;
    {
        PlayedGame game(server.Device("raider"));
        RunScript(game, "until section Home\nuntil synced\ntap btnAttack\ntap btnSearch\nuntil section OppBase");
        raider = Account::MainId();
        // Half of all searches take a built-in base instead.
        for (int search = 0; search < 20 && GameManager::Opponent.client_id != victim; ++search)
            RunScript(game, "tap btnNext\nuntil synced\nwait 0.5\nuntil section OppBase");
        ASSERT_EQ(GameManager::Opponent.client_id, victim);
        // The loot is worked out from the money noted in the victim's own game and cut to a whole
        // number, so the log can be compared exactly.
        stolen = TruncateToInt(CommonDB::LootPercent * static_cast<float>(victimMoney));
        RunScript(game,
                  "tap 0.75 0.15\nwait 0.5\ntap OppBase/btnAttack\ntap btnYes\nuntil mode Strike\nfight\n"
                  "until shown btnGoHome\nexpect text StrikeEnd/lblTitle Victory\nuntil synced");
    }

    // The device name is the same as at first, which brings back the same player.
    PlayedGame game(server.Device("victim"));
    RunScript(game, "until popup DefendLogPopup\nuntil synced");
    const ClientLog& entry = GameManager::Client.defence_logs.front();
    EXPECT_EQ(entry.AttackerClientID, raider);
    EXPECT_EQ(entry.Percent, 100);
    EXPECT_GT(stolen, 0);
    EXPECT_EQ(entry.MoneyChange, stolen);
    EXPECT_EQ(GameManager::Client.money, victimMoney - stolen);
}

TEST(Raid, ASearchThatFailsLeadsBackToTheMap) {
    SharedServer server;
    PlayedGame game(server.Device("alone"));
    RunScript(game, "until section Home\nuntil synced\ntap btnAttack\nuntil section AttackInit");
    server.Stop();
    RunScript(game, "tap btnSearch\nuntil shown btnBackToMap\nexpect tidy\ntap btnBackToMap\nuntil section AttackInit");
    RunScript(game, "tap btnSearch\nuntil shown btnBackToMap\nback\nwait 1\nuntil section AttackInit");
    server.Start();
    RunScript(game, "tap btnSearch\nuntil section OppBase");
}

} // namespace

} // namespace redoubt
