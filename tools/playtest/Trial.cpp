/*
 * Measures how a strike goes for a given set of gear against a given base. A trial overwrites the
 * live client's gear, lands at the base, lets the autopilot fight, reads the result and goes home.
 * All of it works on the game's global client, opponent and interface, so trials must run one
 * after another, each starting from home.
 */
#include "playtest/Trial.h"

#include <algorithm>

#include "battle/hud/OppBaseData.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/level/LayoutGrid.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "foundation/CommonDB.h"
#include "foundation/Serialize.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"
#include "ui/GUIManager.h"
#include "ui/celebrations/GUILevelUpEffect.h"
#include "ui/celebrations/GUIRankUpEffect.h"

namespace redoubt {
namespace {

// Loaded before the strike and subtracted from after it, so `Equip` and `AmmoBill` must share this
// figure.
constexpr int kRounds = 2000;
/// Metres between the landing point and the nearest tower.
constexpr float kLandingClearance = 10;

// clang-format off
const RaidKit kKits[] = {
    {.PlayerLevel = 1,  .Weapon = 5, .Stars = 1, .Armour = 1, .Ranks = {1}},
    {.PlayerLevel = 3,  .Weapon = 5, .Stars = 3, .Armour = 1, .Ranks = {2}},
    {.PlayerLevel = 5,  .Weapon = 6, .Stars = 2, .Armour = 2, .Ranks = {2, 1}},
    {.PlayerLevel = 8,  .Weapon = 6, .Stars = 4, .Armour = 3, .Ranks = {3, 2, 1}},
    {.PlayerLevel = 13, .Weapon = 7, .Stars = 4, .Armour = 4, .Ranks = {3, 3, 2}},
    {.PlayerLevel = 21, .Weapon = 8, .Stars = 3, .Armour = 4, .Ranks = {4, 3, 3, 2}},
    {.PlayerLevel = 32, .Weapon = 8, .Stars = 5, .Armour = 5, .Ranks = {0, 0, 4, 4, 3}},
    {.PlayerLevel = 46, .Weapon = 9, .Stars = 5, .Armour = 5, .Ranks = {0, 0, 0, 5, 5, 4}},
};
// clang-format on

void Equip(const RaidKit& kit) {
    GameClient& client = GameManager::Client;
    client.xp = CommonDB::LevelToXP(kit.PlayerLevel);
    // The slot holds the weapon's row plus one; `AmmoBill` takes the one off again.
    client.weapon_slot_1 = kit.Weapon + 1;
    client.weapons_data.at(kit.Weapon).Level = kit.Stars;
    client.weapons_data.at(kit.Weapon).Ammo = kRounds;
    // The level stays at least 1 even for a kit without armour; the charge below is what leaves it
    // empty.
    client.equipments_data[EquiptData::kArmour].Level = std::max(kit.Armour, 1);
    client.kevlar_percent = kit.Armour > 0 ? 100 : 0;

    auto& team = GameManager::StrikerTeamID;
    team.fill(-1);
    std::size_t picked = 0;
    // Goes from the highest id down until the team is full, skipping rank 0. Ranks of {0, 0, 4, 4,
    // 3} offer strikers 4, 3 and 2 in that order, and places not filled keep -1.
    for (int id = static_cast<int>(kit.Ranks.size()) - 1; id >= 0 && picked < team.size(); --id) {
        if (kit.Ranks[id] == 0) continue;
        ClientStriker& bot = client.strikers_data.at(id);
        bot.RankLvl = kit.Ranks[id];
        // Rank 4 gives kevlar 3 and weapon 3; rank 1 gives kevlar 0, but weapon 1, its lowest
        // level.
        bot.KevlarLvl = bot.RankLvl - 1;
        bot.WeaponLvl = std::max(bot.KevlarLvl, 1);
        team[picked++] = id;
    }
}

int AmmoBill(int weaponId) {
    const GameClient newcomer = GameManager::NewRecord();
    // The weapon a new player starts with costs nothing to fire.
    if (weaponId == newcomer.weapon_slot_1 - 1) return 0;
    const WeaponData& row = CommonDB::Weapons[weaponId];
    const int fired = kRounds - GameManager::Client.weapons_data.at(weaponId).Ammo;
    // Divides last, so that part of a pack is charged in proportion: 30 rounds at 50 for every 20
    // come to 75. Read it before the next `Equip`, which refills the ammunition.
    return fired * row.AmmoCost * (row.BuyWithGold ? CommonDB::MoneyPerGold : 1) / row.MinAmmoPerBuy;
}

float Life() {
    const FPSPlayer& player = *PlayerAssets::Me->FPSPlayerComponent;
    // The charge is a percentage, which the capacity turns into the same units as health.
    return player.HitPoints + player.KevlarPercent * FPSPlayer::ArmorCapacity();
}

} // namespace

const RaidKit& RaidKit::AtLevel(int playerLevel) {
    // Needs the kits sorted by rising level. Level 10 finds the kit for 13 and steps back to the
    // one for 8; anything past the last gets the last. Raising the level to at least 1 keeps the
    // step back inside the table.
    const auto above = std::ranges::upper_bound(kKits, std::max(playerLevel, 1), {}, &RaidKit::PlayerLevel);
    return *std::prev(above);
}

GameClient MissionBase(int missionNo) {
    GameClient base = GameManager::NewRecord();
    Serialize::LoadEmbedClientFromASCII(base, ReadFile(ContentPath(Format("bases/missions/{0:D2}.txt", missionNo))));
    base.money = 0;
    return base;
}

void LandAt(PlayedGame& game, const GameClient& base) {
    std::vector<GridPosition> points = OppBaseData::Load(base.region_id).SpawnPoints;
    // Drops each point that lies too close to any tower; empty tower slots have no say.
    std::erase_if(points, [&](GridPosition point) {
        return std::ranges::any_of(base.towers_data, [&](const ClientTower& tower) {
            return tower.ID != ClientTowerID::None &&
                   glm::distance(kLayoutGrid.ToWorld(point), kLayoutGrid.ToWorld(tower.Position)) < kLandingClearance;
        });
    });
    if (points.empty()) throw PlayError("the base leaves nowhere to land");
    // Opponent, landing point and clock must be in place before the script below loads the base.
    GameManager::Opponent = base;
    GameManager::AttackPointPos = GameManager::Me->Rng().Pick(points);
    GUIManager::Me->StrikeHUD->BattleTime = CommonDB::BattleTime;
    RunScript(game, "open section LoadOpponentBase Opponent\nuntil section Strike");
    // What the last strike won may still be celebrated, over the pads.
    while (GUIManager::TopPopup()) GUIManager::GoBacK();
    // These effects are dismissed through their own buttons, after the popups have been closed.
    GUIManager::Me->LevelUP->btnOK_Clicked();
    GUIManager::Me->RankUP->btnOK_Clicked();
}

void ReturnHome(PlayedGame& game) {
    // Finishing comes first, because the script then waits for the button that leads home.
    GUIManager::Me->StrikeHUD->PrepareToFinishBattle();
    RunScript(game, "until shown btnGoHome\nopen section LoadMainBase Home\nuntil section Home");
}

TrialResult RunTrial(PlayedGame& game, const RaidKit& kit, const GameClient& base, Skill skill, float difficulty) {
    Equip(kit);
    // Shows the new gear to the interface before the strike begins.
    GUIManager::FillInitInfo();
    GameManager::Me->DynamicDifficulty = difficulty;
    const int money = GameManager::Client.money;
    LandAt(game, base);
    // Taken after landing, when the strike's player has the kit's health and armour, so that the
    // later share is measured against it.
    const float fullLife = Life();
    Autopilot::Fight(game, kInfinity, skill);

    const WidgetStrike& hud = *GUIManager::Me->StrikeHUD;
    // Clock, goals and life are read before going home, while they still describe this strike.
    // Winning takes all three goals. The clock runs down: 300 at the start and 120 left mean 180
    // seconds.
    TrialResult result{.Won = hud.BombDiffused && hud.SafeBroked && hud.AllEnemiesKilled,
                       .Seconds = CommonDB::BattleTime - hud.BattleTime,
                       .Life = Life() / fullLife};
    ReturnHome(game);
    // Compared only after the return, so that money paid on the way home is counted.
    result.Earned = GameManager::Client.money - money;
    result.AmmoBill = AmmoBill(kit.Weapon);
    return result;
}

} // namespace redoubt
