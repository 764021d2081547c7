/*
 * Sets up the strike that the gun and player tests share. The constructor stops at the home
 * screen, so a test can edit the client record before Begin adds both guns, derives the opponent
 * from it, enters the level and moves player and towers onto the slab. Begin also creates the
 * thumbs, so it has to run before AimAt, Shoot or Press.
 */
#include "app/player/FiringRange.h"

#include "battle/hud/WidgetStrike.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

constexpr float kSlabHeight = 200, kSlabSize = 200;
constexpr float kForEver = 1000;
constexpr int kBattleSeconds = 600;

/// Places that the first region keeps clear for towers.
constexpr GridPosition kTowerPlaces[] = {{4214, 940, 5657}, {2386, 940, 6086}, {6943, 940, 5671}};

void Carry(int& slot, int weapon, int rounds) {
    // A slot holds the weapon's id plus one, so rifle 5 is stored as 6.
    slot = weapon + 1;
    ClientWeapon& owned = GameManager::Client.weapons_data.at(weapon);
    owned.Level = 1;
    owned.Condition = ClientItemCondition::Ready;
    owned.Ammo = rounds;
}

void ChooseOpponent() {
    // The whole client record is copied first and then edited through a reference to the copy, so
    // the player's own towers stay as they were.
    GameClient& opponent = GameManager::Opponent = GameManager::Client;
    opponent.client_id = "SinglePlayer";
    opponent.towers_data = {};
    for (int index = 0; const GridPosition& place : kTowerPlaces) {
        ClientTower& tower = opponent.towers_data.at(index++);
        tower.ID = ClientTowerID::Rifle;
        tower.Level = 1;
        tower.Condition = ClientItemCondition::Ready;
        tower.Position = place;
    }
    GameManager::StrikerTeamID = {-1, -1, -1};
    GUIManager::Me->StrikeHUD->BattleTime = kBattleSeconds;
    GameManager::AttackPointPos = {5000, 940, 500};
}

} // namespace

FiringRange::FiringRange() {
    game.UntilSection("Home");
    GameManager::AutoTrigger = false;
}

void FiringRange::Begin(int first, int second, int rounds) {
    Carry(GameManager::Client.weapon_slot_1, first, rounds);
    Carry(GameManager::Client.weapon_slot_2, second, rounds);
    ChooseOpponent();
    GUIManager::GoToSection(SECTION::LoadOpponentBase, "Opponent");
    game.Until("the level", [] { return GameManager::GameMode == GameMODE::PrepareStrike; });

    // The slab is 2 thick and centred 1 below the origin, which puts its top at exactly the height
    // that At gives for y = 0.
    AddWall(At(0, -1, 0), {kSlabSize, 2, kSlabSize});
    Rig().PlaceAt(At(0, 0, 0));
    for (int index = 0; index < kDefenders; ++index) {
        ASSERT_TRUE(Tower(index).Owner().IsActive()) << "the level has no room for tower " << index;
        Tower(index).Owner().SetPose(At(index * kSpacing, 0, kDistance), Euler(0, 180, 0));
        Defender(index).MakeBlind(kForEver);
    }
    game.Until("the strike", [] { return GameManager::GameMode == GameMODE::Strike; });
    thumbs.emplace(game);
    // The defenders stand at z = 12, so this aim down negative z leaves no target in the sights
    // when Begin returns.
    AimAt(At(0, 1.7f, -100));
}

Vec3 FiringRange::At(float x, float y, float z) {
    return {x, kSlabHeight + y, z};
}

Object& FiringRange::AddWall(Vec3 centre, Vec3 size) {
    Object& wall = game.GetWorld().Create("Wall");
    wall.SetLayer(Layers::WorldCollision);
    wall.SetPosition(centre);
    wall.Add<BoxCollider>(size);
    return wall;
}

void FiringRange::AimAt(Vec3 point) {
    thumbs->LookAt(point);
    game.Wait(0.15f);
}

int FiringRange::Shoot(float seconds) {
    const WeaponBehavior& gun = Gun();
    // Magazine and reserve are added up, so a reload in between is not counted as fire: 30 + 70
    // before and 30 + 65 after still make 5 rounds.
    const int before = gun.bulletsLeft + gun.ammo;
    thumbs->Trigger(true);
    game.Wait(seconds);
    thumbs->Trigger(false);
    game.Step();
    return before - gun.bulletsLeft - gun.ammo;
}

void FiringRange::Press(std::string_view button) {
    ASSERT_TRUE(thumbs->Tap(button)) << button;
    while (game.GetWorld().Get<Input>().HasPendingEvents()) game.Step();
}

float FiringRange::TimeUntil(const std::function<bool()>& condition) {
    const float start = game.GetWorld().Time.Now;
    game.Until("a test's condition", condition, 20);
    return game.GetWorld().Time.Now - start;
}

} // namespace redoubt
