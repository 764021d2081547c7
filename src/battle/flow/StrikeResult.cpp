/*
 * Settles a finished strike: gathers what happened, has PacketManager pay for it, and then adapts
 * the difficulty and reports to the challenges. SettleStrike reads the live battle, the player and
 * the bots, so it must be called while they all still exist. Each call pays and shifts the
 * difficulty again, so one strike should be settled once.
 */
#include "battle/flow/StrikeResult.h"

#include <algorithm>

#include "battle/bots/BotStriker.h"
#include "battle/flow/OpponentKind.h"
#include "battle/flow/WidgetSinglePlayerInfo.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/scene/Object.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIStars.h"

namespace redoubt {
namespace {

constexpr float kEasierAfterDefeat = 0.9f, kHarderAfterVictory = 1.05f;
/// A striker bot fights with half of the health that its record gives.
constexpr int kRecordHealthFactor = 2;

// Slots count from 1 and weapons from 0. Rounds in the magazine and in reserve are added up, and a
// slot without a weapon gives 0.
int RoundsLeft(int slot) {
    const WeaponBehavior* gun = PlayerAssets::Me->WeaponsComponent->Weapon(slot - 1);
    return gun ? gun->bulletsLeft + gun->ammo : 0;
}

int ChargesLeft(int slot) {
    // The slot is tested first because the record is looked up at slot - 1.
    return CommonDB::EquipmentInSlot(slot) ? GameManager::Client.equipments_data.at(slot - 1).Ammo : 0;
}

StrikeOutcome GatherOutcome(const WidgetStrike& battle) {
    const GameClient& client = GameManager::Client;
    StrikeOutcome outcome{
        .TotalOppMoney = GameManager::Opponent.money,
        .TotalOppTrophy = GameManager::Opponent.trophy,
        .PrimWeapAmmo = RoundsLeft(client.weapon_slot_1),
        .SecWeapAmmo = RoundsLeft(client.weapon_slot_2),
        .PrimEquiptCount = ChargesLeft(client.equipt_slot_1),
        .SecEquiptCount = ChargesLeft(client.equipt_slot_2),
        .KevlarPercent = TruncateToInt(100 * PlayerAssets::Me->FPSPlayerComponent->KevlarPercent),
        .BombDiffused = battle.BombDiffused,
        .SafeBroken = battle.SafeBroked,
        .HeadShotEnemies = battle.HeadShotedEnemies,
        .KilledEnemies = battle.KilledEnemies,
        .TotalEnemies = battle.TotalEnemies,
        .BonusGathered = battle.BonusGathered != 0,
    };
    // Every place needs its bot object, even an unused one, which is told by a negative id.
    for (std::size_t place = 0; place < outcome.Team.size(); ++place) {
        const BotStriker& bot = *GameManager::StrikerBots[place];
        // Truncated before it is doubled, so the recorded health is always even: 151.7 becomes
        // 302.
        outcome.Team[place] = {bot.BotID, bot.BotLevel, kRecordHealthFactor * TruncateToInt(bot.HitPoints)};
    }
    return outcome;
}

void AdaptDifficulty(bool won) {
    GameManager& game = *GameManager::Me;
    // From 1, a victory gives 1.05 and a defeat after it 0.945, so one loss outweighs one win. The
    // limits stop a long streak from running away.
    game.DynamicDifficulty = Clamp(game.DynamicDifficulty * (won ? kHarderAfterVictory : kEasierAfterDefeat),
                                   game.MinDifficulty, game.MaxDifficulty);
}

void ReportToChallenge(const StrikeResult& result, int secondsLeft) {
    // Counts the places that were filled, whether or not the bots survived.
    const auto strikers = std::ranges::count_if(result.Outcome.Team, [](const auto& bot) { return bot.ID >= 0; });
    const int health = TruncateToInt(PlayerAssets::Me->FPSPlayerComponent->HitPoints);
    ChallengeManager::MissionFinished(GameManager::Client, result.Stars, static_cast<int>(strikers), health,
                                      secondsLeft);
}

} // namespace

StrikeResult SettleStrike(const WidgetStrike& battle) {
    const bool isMission = OpponentIsMission();

    StrikeResult result;
    result.Outcome = GatherOutcome(battle);
    result.Stars = battle.Stars->StarCount();
    // The tutorial is not multiplayer, yet below it takes the same paying call as an online
    // strike, because that choice looks only at isMission.
    result.IsMultiplayer = !isMission && !OpponentIsTutorial();
    result.Paid =
        isMission ? PacketManager::MissionSPFinish(result.Outcome, GUIManager::Me->SinglePlayerMissionInfo->MissionNo)
                  : PacketManager::MissionOnlineFinish(result.Outcome);
    // The league is looked up after the paying call, so it reflects whatever that call has changed
    // in the client.
    if (result.IsVictory() && !isMission) result.LeaguePrize = CommonDB::PlayerLeague(GameManager::Client).PrizeMoney;
    AdaptDifficulty(result.IsVictory());
    // Needs the stars, which are set above; the battle's remaining time is passed on as it stands.
    ReportToChallenge(result, battle.BattleTime);
    return result;
}

} // namespace redoubt
