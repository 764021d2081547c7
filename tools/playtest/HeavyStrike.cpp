/*
 * Stages a strike under a steady, heavy load and brings the game home again. Load arms the player,
 * makes the opponent out of a copy of the player's own record, waits for the level, and only then
 * places the towers and adds the Quartermaster, which heals the attackers and throws smoke each
 * time its interval has passed. Fight and GoHome build on the state that Load leaves in
 * GameManager, so the order is Load, Fight, GoHome.
 */
#include "playtest/HeavyStrike.h"

#include "battle/base/DefendTower.h"
#include "battle/bots/BotStriker.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/equipment/Equipment.h"
#include "game/GameManager.h"
#include "playtest/Autopilot.h"
#include "playtest/PlayedGame.h"
#include "ui/GUIManager.h"

namespace redoubt::heavy_strike {
namespace {

constexpr int kMachineGun = 20, kRounds = 2000, kBestSmoke = 5;
constexpr int kTowerKinds = 5, kBattleSeconds = 3600;
/// Sooner than a cloud clears.
constexpr float kSecondsBetweenGrenades = 14;

// In steps of the layout grid. The towers stand as close as the rules let them, right before the player.
constexpr GridPosition kLanding{5000, 940, 500};
constexpr int kPlaceStep = 250, kNearestTower = 1700;
/// Half a turn, toward the landing.
constexpr int kTowerRotation = 127;

/// Keeps the attackers alive and the smoke coming, for as long as its object lasts.
class Quartermaster final : public Component {
public:
    void Update() override {
        FPSPlayer& player = *PlayerAssets::Me->FPSPlayerComponent;
        player.HitPoints = player.MaxHitPoints;
        // The dead are passed over, so healing never revives a striker. It also goes on outside
        // the strike, while smoke needs Strike mode.
        for (const Ref<BotStriker>& striker : GameManager::StrikerBots)
            if (!striker->IsDead()) striker->HitPoints = striker->MaxHitPoints;
        if (GameManager::GameMode != GameMODE::Strike || Time().Now < nextGrenade_) return;
        nextGrenade_ = Time().Now + kSecondsBetweenGrenades;
        ThrowGrenade(EquiptData::kSmoke);
    }

private:
    // Starting at 0 makes the first grenade due as soon as the strike begins.
    float nextGrenade_ = 0;
};

void ArmPlayer() {
    GameClient& client = GameManager::Client;
    // A slot holds the index plus 1, so weapon 20 goes into the slot as 21.
    client.weapon_slot_1 = kMachineGun + 1;
    client.weapons_data.at(kMachineGun) = {.Level = 1, .Condition = ClientItemCondition::Ready, .Ammo = kRounds};
    client.equipt_slot_1 = EquiptData::kSmoke + 1;
    client.equipments_data.at(EquiptData::kSmoke) = {.Level = kBestSmoke, .Condition = ClientItemCondition::Ready};
    GameManager::StrikerTeamID = {0, 1, 2};
    for (const int id : GameManager::StrikerTeamID)
        client.strikers_data.at(id) = {.RankLvl = 1, .Condition = ClientItemCondition::Ready};
}

void ChooseOpponent(int region) {
    // The record is copied and the reference names the copy, so the changes below leave the
    // player's own base alone.
    GameClient& opponent = GameManager::Opponent = GameManager::Client;
    opponent.client_id = "SinglePlayer";
    opponent.region_id = region;
    // The IDs run from 1 to 5 and start over: slot 4 gets 5, slot 5 gets 1 again.
    for (int slot = 0; ClientTower & tower : opponent.towers_data)
        tower = {.ID = static_cast<ClientTowerID>(1 + slot++ % kTowerKinds),
                 .Level = 1,
                 .Condition = ClientItemCondition::Ready,
                 .Rotation = kTowerRotation};
    GUIManager::Me->StrikeHUD->BattleTime = kBattleSeconds;
    GameManager::AttackPointPos = kLanding;
}

/// Nearest to the landing first.
std::vector<GridPosition> TowerPlaces() {
    const auto distance = [](GridPosition place) { return std::hypot(place.x - kLanding.x, place.z - kLanding.z); };
    std::vector<GridPosition> places;
    // Rows start at z 500 + 1700 = 2200. The first place after sorting is x 5000, z 2200, straight
    // ahead of the landing.
    for (int z = kLanding.z + kNearestTower; z < 10000; z += kPlaceStep)
        for (int x = kPlaceStep; x < 10000; x += kPlaceStep) places.push_back({x, kLanding.y, z});
    std::ranges::stable_sort(places, {}, distance);
    return places;
}

/// Only a loaded level can tell where there is room.
void PlaceTowers() {
    const std::vector<GridPosition> places = TowerPlaces();
    auto place = places.begin();
    // The towers share one iterator, so a place that one tower took or was refused is not offered
    // to the next. The check for the end comes before the place is read.
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers) {
        do {
            if (place == places.end()) throw PlayError("the level has no room for every tower");
            tower->GridToPosition(GameManager::Opponent.towers_data.at(tower->TowerNo).Position = *place++);
        } while (!tower->IsPositionCorrect());
        tower->LoadDataFromServer(GameMODE::Strike);
    }
}

} // namespace

void Load(PlayedGame& game, int region) {
    ArmPlayer();
    ChooseOpponent(region);
    GUIManager::GoToSection(SECTION::LoadOpponentBase, "Opponent");
    game.Until("the level", [] { return GameManager::GameMode == GameMODE::PrepareStrike; });
    PlaceTowers();
    PlayerAssets::Me->FPSPlayerComponent->LoadDataFromServer();
    game.GetWorld().Create("Quartermaster").Add<Quartermaster>();
    game.Step();
}

void Fight(PlayedGame& game, float seconds) {
    Autopilot::Fight(game, seconds);
    // A strike that ended within the time would have dropped the load, so it counts as a failure.
    if (GameManager::GameMode != GameMODE::Strike) throw PlayError("the strike ended early");
}

void GoHome(PlayedGame& game) {
    GUIManager::Me->StrikeHUD->PrepareToFinishBattle();
    game.Until("the result", [&] { return !game.FindWidgets("btnGoHome").empty(); });
    game.Tap("btnGoHome");
    game.Until("the way home", [] { return GameManager::GameMode == GameMODE::Build; });
    GUIManager::GoToSection(SECTION::Home);
    game.UntilSection("Home");
    // Such as the news of a challenge won.
    game.Until("the popups to close", [&] {
        // The condition itself presses Back and waits a second, time that Until does not count
        // toward its limit.
        if (!GUIManager::TopPopup()) return true;
        game.Back();
        game.Wait(1);
        return false;
    });
}

} // namespace redoubt::heavy_strike
