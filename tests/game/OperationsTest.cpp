/*
 * Runs the player's operations in PacketManager one at a time and compares each with a record
 * change written next to it. SetUp launches the game, adjusts a few prices and prepares a rich
 * player with timers running. Check returns to that player for each operation, applies the
 * expected change to a copy, makes the real call, and compares both the record stored in the
 * preferences and the body of the one update sent. Further tests cover refused operations and the
 * texts shown to the player.
 */
#include "game/ScriptedGameTest.h"
#include "platform/core/Format.h"

namespace redoubt {
namespace {

using namespace testing;
using enum ClientItemCondition;
using PM = PacketManager;
using DB = CommonDB;

// An hour, which TimeToGold prices at 15 gold; Hurried relies on that figure.
constexpr int kWait = 3600;

/// One player action: what it does to the prepared record, and the keys that it sends.
struct Operation {
    const char* Name;
    // May also adjust the live record before it acts. Check has taken its copy by then, so Change
    // must repeat any adjustment that is still visible in the result.
    std::function<void()> Run;
    std::function<void(GameClient&)> Change;
    // These are the keys sent, not a list of what changed: RegionChange also moves towers, the
    // bomb and the safe, yet sends region_id alone.
    std::vector<std::string> Keys;
};

class OperationsTest : public ScriptedGameTest {
protected:
    /// A rich player with one timer running on an item of each kind, and prices of our own where the rule needs them.
    void SetUp() override {
        Launch().Start();
        Database database = DB::Installed();
        database.GiftCode = "Spring";
        database.Weapons.Edit(1).BuyWithGold = false;
        database.Weapons.Edit(2).BuyWithGold = true;
        // 500,000 experience makes level 141, so a level of 1000 keeps this weapon locked for the
        // prepared player.
        database.Weapons.Edit(24).UnlockLevel = 1000;
        // With this price, the 63 percent missing from an armour at 37 come to 6 gold. A full
        // armour still costs 1.
        database.Equipments.Edit(0).AmmoCost = 10;
        // The kind decides what a slot pays: -2 gold, -1 money, 0 armour, and 3 ammunition for
        // equipment 3. The four rewards differ, so a read from the wrong slot shows.
        database.SpinWheels = {{.MinLeague = 99, .WheelKind = {-2, -1, 0, 3}, .WheelReward = {5, 600, 20, 4}}};
        DB::Install(std::move(database));

        GameClient& player = Player();
        player.money = player.gold = player.xp = 500'000;
        player.kevlar_percent = 37;
        // One hour of earnings waits in the building, so a collection pays the hourly rate or the
        // capacity, whichever is smaller.
        player.atm_time = kNow - kWait;
        player.shield_finish_time = kNow + 7200;
        // A slot holds the item's index plus 1, and 0 means free. The first slot thus holds
        // equipment 1 and the second is open, which the two EquiptBuyAmmo cases depend on.
        player.equipt_slot_1 = 2;
        player.equipt_slot_2 = 0;
        player.towers_data[0].Level = 3;
        // Leaves a gap behind slot 1, so a purchase has to find slot 2 and not the place after the
        // last tower.
        player.towers_data[5].ID = ClientTowerID::Pistol;
        player.strikers_data[0].WeaponLvl = 2;
        const auto startTimer = [](auto& item) {
            item.Condition = Upgrading;
            item.LastTime = kNow + kWait;
        };
        startTimer(player.towers_data[1]);
        startTimer(player.regions_data[2]);
        startTimer(player.weapons_data[5]);
        startTimer(player.equipments_data[2]);
        startTimer(player.strikers_data[1]);
    }

    void Check(std::initializer_list<Operation> operations) {
        // Each operation starts from this copy, so their order does not matter and nothing that
        // one spends is missing for the next.
        const GameClient prepared = Player();
        for (const Operation& operation : operations) {
            SCOPED_TRACE(operation.Name);
            // Assignment runs from right to left: the live record is reset first, and expected is
            // then copied from it.
            GameClient expected = Player() = prepared;
            operation.Change(expected);
            // Change edits plain fields. This carries them into the key map, which both
            // comparisons below read.
            expected.UpdateMongoClient();

            const std::size_t sent = Updates().size();
            operation.Run();
            game_->Settle();
            // Read back from the preferences and not from memory, so an operation that changes the
            // live record without saving it fails here.
            GameClient stored = GameManager::NewRecord();
            Account::LoadFromPrefs(stored, kNow);
            for (const auto& [key, value] : expected.MongoClient)
                EXPECT_EQ(stored.MongoClient.Text(key), ToText(value));
            // Exactly one update may go out. With none, back() would show the request of an
            // earlier operation, so the check ends here.
            ASSERT_EQ(Updates().size(), sent + 1);
            EXPECT_EQ(Updates().back()->Body, expected.MongoClient.Only(operation.Keys).ToJson());
        }
    }

    // Spending earns experience by the rule of MoneyToXP: a price of 300 adds 300 / 150 + 1 = 3.
    static void Spend(GameClient& c, int money) {
        c.money -= money;
        c.xp += money / 150 + 1;
    }
    // Gold is turned into money first, so the remainder is dropped once, after the multiplication.
    static void SpendGold(GameClient& c, int gold) {
        c.gold -= gold;
        c.xp += gold * DB::MoneyPerGold / 150 + 1;
    }
    // The callers raise the level when the work starts, not when it ends; until LastTime the
    // condition alone marks the item as busy.
    static void Begin(auto& item, int seconds, ClientItemCondition condition = Upgrading) {
        item.Condition = condition;
        item.LastTime = kNow + seconds;
    }
    static void Hurried(GameClient& c, auto& item) {
        Begin(item, 0, Ready);
        c.gold -= 15; // The price of an hour.
    }
};

// clang-format off
TEST_F(OperationsTest, EachChangesTheRecordAndSendsItsKeys) {
    using C = GameClient&;
    const auto unchanged = [](C) {};
    const auto& bot = DB::StrikerBots[0];
    const std::vector<std::string> adKeys{"equipments_data", "weapons_data", "gold", "money"};
    Check({
        {"ATMCollect", PM::ATMCollect,
         [](C c) { c.money += std::min<int>(DB::ATM[1].Rate, DB::ATM[1].Capacity); c.atm_time = kNow; },
         {"atm_time", "money"}},
        {"ATMHurry", [] { Player().atm_condition = Upgrading; Player().atm_time = kNow + kWait; PM::ATMHurry(); },
         [](C c) { c.atm_time = kNow; c.gold -= 15; },
         {"atm_time", "atm_condition", "gold"}},
        {"ATMHurry when the time is over", PM::ATMHurry,
         [](C c) { c.atm_time = kNow; },
         {"atm_time", "atm_condition", "gold"}},
        {"ATMUpgrade pays out what the building holds", PM::ATMUpgrade,
         [](C c) { c.money += std::min<int>(DB::ATM[1].Rate, DB::ATM[1].Capacity);
                   // The money held is paid out with the upgrade, because the new atm_time would
                   // otherwise wipe out the hour already earned.
                   c.atm_level = 2; c.atm_condition = Upgrading; c.atm_time = kNow + DB::ATM[2].UpgradeDuration;
                   Spend(c, DB::ATM[2].UpgradeCost); },
         {"atm_level", "atm_condition", "atm_time", "xp", "money"}},
        {"TowerBuy takes the first free slot", [] { PM::TowerBuy(ClientTowerID::Sniper); },
         [](C c) { auto& t = c.towers_data[2]; t.ID = ClientTowerID::Sniper; t.Level = 1; t.SetInsideInventory(true);
                   // A bought tower starts at level 1, so index 1 of the tables gives the price
                   // and duration of a purchase. It waits in the inventory until it is placed.
                   Begin(t, DB::Towers[3].UpDurs[1]); Spend(c, DB::Towers[3].UpCosts[1]); },
         {"towers_data", "xp", "money", "gold"}},
        {"TowerHurry", [] { PM::TowerHurry(1); },
         [](C c) { Hurried(c, c.towers_data[1]); },
         {"towers_data", "gold"}},
        {"TowerUpgrade", [] { PM::TowerUpgrade(0); },
         [](C c) { c.towers_data[0].Level = 4; Begin(c.towers_data[0], DB::Towers[0].UpDurs[4]);
                   Spend(c, DB::Towers[0].UpCosts[4]); },
         {"towers_data", "xp", "money", "gold"}},
        {"RegionChange passes over locked towers",
         [this] { game_->Layout.Towers.fill({{1, 2, 3}, 90}); game_->Layout.BombCase = {4, 5, 6};
                  // Rotation is kept in 256 steps to a circle: 90 degrees become 90 * 256 / 360 =
                  // 64. Regions count from 1 in the record, so index 3 is stored as 4.
                  game_->Layout.Safe = {7, 8, 9}; PM::RegionChange(3); },
         [](C c) { for (int i : {0, 1}) { c.towers_data[i].Position = {1, 2, 3}; c.towers_data[i].Rotation = 64; }
                   c.bomb_pos = {4, 5, 6}; c.safe_pos = {7, 8, 9}; c.region_id = 4; },
         {"region_id"}},
        {"RegionDiscover", [] { PM::RegionDiscover(1); },
         [](C c) { Begin(c.regions_data[1], DB::Regions[1].DiscoveryDuration);
                   Spend(c, DB::Regions[1].DiscoveryCost); },
         {"regions_data", "xp", "money"}},
        {"RegionHurry", [] { PM::RegionHurry(2); },
         [](C c) { Hurried(c, c.regions_data[2]); },
         {"regions_data", "gold"}},

        {"WeaponBuyAmmo for money", [] { PM::WeaponBuyAmmo(1, 3); },
         [](C c) { c.weapons_data[1].Ammo += 3 * DB::Weapons[1].MinAmmoPerBuy;
                   // Ammunition is paid for without Spend, since it earns no experience.
                   c.money -= 3 * DB::Weapons[1].AmmoCost; },
         {"weapons_data", "money", "gold"}},
        {"WeaponBuyAmmo for gold", [] { PM::WeaponBuyAmmo(2, 1); },
         [](C c) { c.weapons_data[2].Ammo += DB::Weapons[2].MinAmmoPerBuy; c.gold -= DB::Weapons[2].AmmoCost; },
         {"weapons_data", "money", "gold"}},
        {"WeaponEquipt", [] { PM::WeaponEquipt(1, 2); },
         [](C c) { c.weapons_data[1].Condition = Ready; c.weapon_slot_2 = 2; },
         {"weapon_slot_1", "weapon_slot_2"}},
        {"WeaponEquipt of a locked weapon", [] { PM::WeaponEquipt(24, 1); }, unchanged,
         {"weapon_slot_1", "weapon_slot_2"}},
        {"WeaponHurry", [] { PM::WeaponHurry(5); },
         [](C c) { Hurried(c, c.weapons_data[5]); },
         {"weapons_data", "gold"}},
        {"WeaponUpgrade buys, and replaces the ammunition", [] { PM::WeaponUpgrade(1); },
         [](C c) { auto& w = c.weapons_data[1]; w.Level = 1; w.Ammo = 3 * DB::Weapons[1].MinAmmoPerBuy;
                   // The purchase sets the rounds to three packs whatever was there before,
                   // whereas an upgrade from level 1, as in the next case, leaves them alone.
                   Begin(w, DB::Weapons[1].UpgradeDuration[1]); Spend(c, DB::Weapons[1].UpgradeCost[1]); },
         {"weapons_data", "money", "gold", "xp"}},
        {"WeaponUpgrade for gold", [] { Player().weapons_data[2].Level = 1; PM::WeaponUpgrade(2); },
         [](C c) { c.weapons_data[2].Level = 2; Begin(c.weapons_data[2], DB::Weapons[2].UpgradeDuration[2]);
                   SpendGold(c, DB::Weapons[2].UpgradeCost[2]); },
         {"weapons_data", "money", "gold", "xp"}},
        {"EquiptBuyAmmo fills the free slot", [] { PM::EquiptBuyAmmo(4, 2); },
         [](C c) { c.equipments_data[4].Ammo += 2 * DB::Equipments[4].MinCountPerBuy;
                   c.gold -= 2 * DB::Equipments[4].AmmoCost; c.equipt_slot_2 = 5; },
         {"equipments_data", "gold"}},
        {"EquiptBuyAmmo of what the first slot holds", [] { PM::EquiptBuyAmmo(1, 1); },
         [](C c) { c.equipments_data[1].Ammo += DB::Equipments[1].MinCountPerBuy;
                   // Equipment 1 already sits in the first slot, so the free second slot stays
                   // empty; otherwise one item would fill both.
                   c.gold -= DB::Equipments[1].AmmoCost; },
         {"equipments_data", "gold"}},
        {"EquiptEquipt", [] { PM::EquiptEquipt(3, 1); },
         [](C c) { c.equipt_slot_1 = 4; },
         {"equipt_slot_1", "equipt_slot_2"}},
        {"EquiptHurry", [] { PM::EquiptHurry(2); },
         [](C c) { Hurried(c, c.equipments_data[2]); },
         {"equipments_data", "gold"}},
        {"EquiptUpgrade", [] { PM::EquiptUpgrade(1); },
         [](C c) { c.equipments_data[1].Level = 2; Begin(c.equipments_data[1], DB::Equipments[1].UpgradeDuration[2]);
                   SpendGold(c, DB::Equipments[1].UpgradeCost[2]); },
         {"equipments_data", "gold", "xp"}},
        {"KevlarCharge", [] { PM::KevlarCharge(); },
         [](C c) { c.kevlar_percent = 100; c.gold -= 6; },
         {"equipments_data", "gold", "kevlar_percent"}},
        {"KevlarCharge when full", [] { Player().kevlar_percent = 100; PM::KevlarCharge(); },
         [](C c) { c.kevlar_percent = 100; c.gold -= 1; },
         {"equipments_data", "gold", "kevlar_percent"}},
        {"StrikerHurry", [] { PM::StrikerHurry(1); },
         [](C c) { Hurried(c, c.strikers_data[1]); },
         {"strikers_data", "gold"}},
        {"StrikerUpgrade of rank", [] { PM::StrikerUpgrade(0, BotUpgradeID::Rank); },
         [&](C c) { c.strikers_data[0].RankLvl = 2; Begin(c.strikers_data[0], bot.UpDurR[2], UpgradingRnk);
                    // Each track has its own cost and duration table, indexed by the level being
                    // bought, and its own busy state.
                    Spend(c, bot.UpCostR[2]); },
         {"strikers_data", "xp", "money", "gold"}},
        {"StrikerUpgrade of weapon", [] { PM::StrikerUpgrade(0, BotUpgradeID::Weapon); },
         [&](C c) { c.strikers_data[0].WeaponLvl = 3; Begin(c.strikers_data[0], bot.UpDurW[3], UpgradingWpn);
                    Spend(c, bot.UpCostW[3]); },
         {"strikers_data", "xp", "money", "gold"}},
        {"StrikerUpgrade of kevlar", [] { PM::StrikerUpgrade(0, BotUpgradeID::Kevlar); },
         [&](C c) { c.strikers_data[0].KevlarLvl = 1; Begin(c.strikers_data[0], bot.UpDurK[1], UpgradingKvl);
                    Spend(c, bot.UpCostK[1]); },
         {"strikers_data", "xp", "money", "gold"}},

        {"ShopAdReward of gold", [] { PM::ShopAdReward(ADReason::Gold, 0); },
         [](C c) { c.gold += RoundToInt(DB::Diffs[0].Evaluate(0)); }, adKeys},
        {"ShopAdReward of money", [] { PM::ShopAdReward(ADReason::Money, 0); },
         [](C c) { c.money += RoundToInt(DB::Diffs[1].Evaluate(0)); }, adKeys},
        {"the wheel's gold", [] { PM::ShopAdReward(ADReason::SpinWheel, 0); }, [](C c) { c.gold += 5; }, adKeys},
        {"the wheel's money", [] { PM::ShopAdReward(ADReason::SpinWheel, 1); }, [](C c) { c.money += 600; }, adKeys},
        {"the wheel's armour is set, not added", [] { PM::ShopAdReward(ADReason::SpinWheel, 2); },
         [](C c) { c.kevlar_percent = 20; }, adKeys},
        {"the wheel's equipment", [] { PM::ShopAdReward(ADReason::SpinWheel, 3); },
         [](C c) { c.equipments_data[3].Ammo += 4; }, adKeys},
        {"ShopFillenergy", PM::ShopFillenergy,
         [](C c) { c.energy_time = kNow - DB::EnergyRecharge * DB::EnergyCapacity; },
         {"energy_time", "gold"}},
        {"ShopBuyShield extends a running shield", [] { PM::ShopBuyShield(1); },
         [](C c) { c.shield_finish_time += DB::BuyShieldItems[1].ShieldTime;
                   // The 7200 seconds that are left stay, and the bought time is added behind
                   // them.
                   c.gold -= DB::BuyShieldItems[1].GoldAmount; },
         {"shield_finish_time", "gold"}},
        {"ShopBuyShield after one has ended", [] { Player().shield_finish_time = 5; PM::ShopBuyShield(0); },
         [](C c) { c.shield_finish_time = kNow + DB::BuyShieldItems[0].ShieldTime;
                   // The old end at 5 lies far in the past. Adding to it would sell a shield that
                   // is already over, so the time counts from now.
                   c.gold -= DB::BuyShieldItems[0].GoldAmount; },
         {"shield_finish_time", "gold"}},
        {"ShopExGold2Money", [] { PM::ShopExGold2Money(2); },
         [](C c) { const int gold = DB::ExGold2MoneyItems[2].GoldAmount; c.gold -= gold;
                   c.money += gold * DB::MoneyPerGold; },
         {"money", "gold"}},
        {"ShopDailyReward on the last day", [] { int reward, type; PM::ShopDailyReward(reward, type); },
         [](C c) { c.gold += DB::DailyRewardGold; c.reward_day = 0; c.reward_finish = kNow + DB::DailyRewardDelay; },
         {"reward_day", "reward_finish", "money", "gold"}},
        {"ShopGiftRedeem", [] { PM::ShopGiftRedeem("SPRING"); },
         [](C c) { c.gold += DB::GiftGold; c.gift_code = "spring"; },
         {"gold", "gift_code"}},
        {"ShopInvRedeem pays once for two codes under way", [] { PM::ShopInvRedeem(8); PM::ShopInvRedeem(9); },
         [](C c) { c.gold += DB::InviteRedeemGold; c.inv_redeem = true; },
         {"gold", "inv_redeem"}},
        {"ChallengeUpdate before the task has begun", [] { PM::ChallengeUpdate(1000); },
         [](C c) { c.challenge_score = 1000; },
         {"challenge_score", "challenge_day", "challenge_time", "gold"}},
        {"ChallengeUpdate finishes the last task",
         [] { Player().challenge_day = 23; --Player().challenge_time;
              // Setting the time back by one second lets the task begin; otherwise the score would
              // be stored without a prize, as in the case above. Row 23 is the last of 24, so the
              // day goes back to 0.
              PM::ChallengeUpdate(DB::DailyChallenges[23].MaxScore); },
         [](C c) { c.challenge_time = kNow + DB::DailyChallengeDelay; c.gold += DB::DailyChallenges[23].GoldPrize; },
         {"challenge_score", "challenge_day", "challenge_time", "gold"}},
        {"ClientChangeName", [] { PM::ClientChangeName("R:e,x;\"'#\n II"); },
         [](C c) { c.name = "Rex II"; },
         {"name"}},

        {"MissionOnlineStart with full energy", [] { Player().energy_time = 0; PM::MissionOnlineStart(1, 0, 3); },
         [](C c) { c.energy_time = kNow - (DB::EnergyCapacity - 1) * DB::EnergyRecharge; c.shield_finish_time = kNow;
                   // Energy that has long been full counts as just full, so one unit less remains.
                   // Moving the old time of 0 on by one recharge would leave the player full and
                   // the mission free. The argument 3 counts strikers from 1 and resolves the one
                   // at index 2.
                   c.strikers_data[2].Condition = Ready; },
         {"energy_time", "shield_finish_time"}},
        {"MissionOnlineStart keeps the part of a unit",
         [] { Player().energy_time = kNow - DB::EnergyRecharge - 5; PM::MissionOnlineStart(0, 0, 0); },
         [](C c) { c.energy_time = kNow - 5; c.shield_finish_time = kNow; },
         {"energy_time", "shield_finish_time"}},
    });
}
// clang-format on

TEST_F(OperationsTest, WhatIsRefusedChangesAndSendsNothing) {
    // Leaves no free slot, so another tower cannot be bought. The comparison copy is taken after
    // this and the used gift code are in place.
    for (ClientTower& tower : Player().towers_data) tower.ID = ClientTowerID::Rifle;
    Player().gift_code = "winter";
    const GameClient before = Player();

    PM::TowerBuy(ClientTowerID::Rifle);
    EXPECT_THROW(PM::TowerUpgrade(20), std::out_of_range);
    PM::ShopGiftRedeem("Winter");
    PM::ShopGiftRedeem("autumn");
    Database noCode = DB::Installed();
    // A gift code of none means that there is no gift, so typing that very word must be refused as
    // incorrect.
    noCode.GiftCode = "none";
    DB::Install(std::move(noCode));
    PM::ShopGiftRedeem("None");
    PM::ShopInvRedeem(-1);
    PM::ShopInvRedeem(kOwnNo);
    for (const Script& script : {Reply("none"), Reply("", 500)}) {
        On("/client_inv/", script);
        PM::ShopInvRedeem(8);
        game_->Settle();
    }

    const auto tr = &GameDic::tr;
    // The full tower field and the slot number 20 show no text, so the list begins with the gift
    // codes. An unknown invitation number and a failed request are told apart.
    EXPECT_THAT(game_->Shown, ElementsAre(tr(Dic::gift_used), tr(Dic::gift_incorrect), tr(Dic::gift_incorrect),
                                          tr(Dic::inv_incorrect_id), tr(Dic::inv_my_code), tr(Dic::inv_incorrect_id),
                                          "NoConnection"));
    EXPECT_TRUE(Player() == before);
    EXPECT_THAT(Updates(), IsEmpty());
}

TEST_F(OperationsTest, AVideosAmmunitionIsShownAsItIsPaid) {
    PM::ShopAdReward(ADReason::WeaponAmmo, 2);
    PM::ShopAdReward(ADReason::EquipmentAmmo, 4);
    // The amount is not fixed, so it is read from the record. The totals can stand for the rewards
    // because both stocks begin empty, and the + 1 under Lt lets the maximum itself pass.
    const int rounds = Player().weapons_data[2].Ammo, charges = Player().equipments_data[4].Ammo;
    const int pack = DB::Weapons[2].MinAmmoPerBuy;
    EXPECT_THAT(rounds, AllOf(Ge(DB::VidRewMinAmmo * pack), Lt(DB::VidRewMaxAmmo * pack + 1)));
    EXPECT_GT(charges, 0);
    EXPECT_THAT(game_->Shown, ElementsAre(Format("Rounds {0}", rounds), Format("Charges {0}", charges)));
}

TEST_F(OperationsTest, TheChallengePopupNamesTheTaskJustFinished) {
    const DailyChallenge& task = DB::DailyChallenges[0];
    Player().challenge_time = kNow - 1;
    // One point short must show nothing, while the full score pays and moves on to day 1. The
    // popup still has to name task 0, so its text may not come from the day already advanced.
    for (const int score : {task.MaxScore - 1, task.MaxScore}) {
        Player().challenge_score = score;
        PM::CheckAndFinishChallenge();
    }
    EXPECT_THAT(game_->Shown, ElementsAre(Format("{0}#{1:N0}", task.ChallengeDescription, task.GoldPrize)));
    EXPECT_EQ(Player().challenge_day, 1);
}

} // namespace
} // namespace redoubt
