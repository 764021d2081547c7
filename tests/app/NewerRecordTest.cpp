// The player's own record may name things that the tables lack: they may be an older fall-back.
#include <gmock/gmock.h>

#include "app/strike/Campaign.h"
#include "game/Account.h"
#include "playtest/Monkey.h"

namespace redoubt {
namespace {

/// The parameter is a number that no table has a row for.
class NewerRecord : public Campaign, public testing::WithParamInterface<int> {
protected:
    // Writes the odd number straight into the synced record, saves it and restarts, so that the
    // game has to load it from the device. A further odd field belongs both here and in
    // OddValues() to be checked.
    NewerRecord() {
        game.UntilSynced();
        GameClient& client = GameManager::Client;
        const int odd = GetParam();
        client.region_id = client.atm_level = client.challenge_day = client.reward_day = odd;
        client.weapon_slot_2 = client.equipt_slot_2 = odd;
        client.towers_data[0].Level = odd;
        client.towers_data[1].ID = static_cast<ClientTowerID>(odd);
        // The unknown tower thus appears twice, once placed and once in the inventory.
        client.towers_data[2] = client.towers_data[1];
        client.towers_data[2].SetInsideInventory(true);
        client.weapons_data[5].Level = client.equipments_data[0].Level = client.equipments_data[1].Level = odd;
        ClientStriker& bot = client.strikers_data[0];
        bot.RankLvl = bot.WeaponLvl = bot.KevlarLvl = odd;
        Account::SaveToPrefs(client);
        Play("restart\nuntil section Home");
    }

    static std::vector<int> OddValues() {
        const GameClient& client = GameManager::Client;
        return {client.region_id,
                client.atm_level,
                client.challenge_day,
                client.reward_day,
                client.weapon_slot_2,
                client.equipt_slot_2,
                client.towers_data[0].Level,
                static_cast<int>(client.towers_data[1].ID),
                static_cast<int>(client.towers_data[2].ID),
                client.weapons_data[5].Level,
                client.equipments_data[1].Level,
                client.strikers_data[0].RankLvl};
    }
};

// The odd numbers pass through screens, a fight, a sync and another load. A game that stored 120
// cut down to a table's last row, or -3 raised to 0, would fail the final comparison.
TEST_P(NewerRecord, IsShownAndFoughtWithButNeverCutDown) {
    for (const char* button : {"btnDefenders", "btnRegions", "btnATM", "btnArsenal", "btnHQ", "btnDailyChallenge"}) {
        game.Tap(button);
        game.Wait(1);
        FindTheWayHome(game);
    }
    BeginMission();
    Play("fight 20");
    FindTheWayHome(game);
    // The restart makes the comparison read what was stored, not what was left in memory.
    Play("until synced\nrestart\nuntil section Home");
    EXPECT_THAT(OddValues(), testing::Each(GetParam()));
}

// One number beyond the tables' ends and one below zero.
INSTANTIATE_TEST_SUITE_P(, NewerRecord, testing::Values(120, -3));

} // namespace
} // namespace redoubt
