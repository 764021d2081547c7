/*
 * Builds a small world without the game's screens, in which bots, towers and covers can fight the
 * player. The constructor sets up the shared managers, the floor, the player and three strikers;
 * walls, covers and defenders are added next, and Begin then loads the records into them. Much of
 * the state is static in GameManager, PlayerAssets and StrikeCoverManager, so the order of these
 * steps matters.
 */
#include "battle/bots/Arena.h"

#include "battle/Layers.h"
#include "battle/base/BaseTemplates.h"
#include "battle/base/overlays/HealthBarSpacing.h"
#include "battle/bots/BotTemplates.h"
#include "battle/player/PlayerRig.h"
#include "battle/player/controls/InputControl.h"
#include "platform/core/Preferences.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

Arena::Arena(std::uint64_t seed) : Game(seed) {
    Scene.Install<Preferences>();
    SetUpCollisions(Scene);
    Scene.Create("Game").Add<GameManager>().Init();
    GameManager::Client = GameManager::Opponent = ShippedContent::NewPlayer();
    for (ClientStriker& striker : GameManager::Client.strikers_data) striker.RankLvl = 1;
    // The new player's own towers are cleared, so that the opponent's records describe only the
    // defenders that a test adds.
    for (ClientTower& tower : GameManager::Opponent.towers_data) tower = {};

    overlays_ = &Scene.Create("Interface").Add<WidgetRoot>();
    overlays_->Owner().Add<HealthBarSpacing>();
    // The floor is a wall with its foot at height -1 and a height of 1, so its top lies exactly at
    // 0.
    AddWall(-kUp, {80, 1, 80});
    BuildPlayerRig(Scene.Create("Rig")).Initialize();
    // The controls lie on the battle screen, and there is none here.
    PlayerAssets::Me->InputComponent->SetEnabled(false);
    for (int place = 0; place < 3; ++place) {
        GameManager::StrikerBots[place] = BuildStriker(Scene.Create("Team"));
        Striker(place).Initialize(place);
    }
}

Object& Arena::AddWall(Vec3 foot, Vec3 size) {
    Object& wall = Scene.Create("Wall");
    wall.SetLayer(Layers::WorldCollision);
    // The position is the middle of the box, so half the height is added to the foot: a wall 3
    // high on the ground is centred at 1.5.
    wall.SetPosition(foot + kUp * (size.y / 2));
    wall.Add<BoxCollider>(size);
    return wall;
}

void Arena::AddCover(Vec3 place) {
    // The wall is 0.5 thick and centred 0.9 ahead, so its near face is 0.65 from the cover. Its
    // top at 1.1 is 0.4 below the peeking point.
    AddWall(place + kForward * 0.9f, {2, 1.1f, 0.5f});
    Level.Covers.push_back({.Position = place, .Forward = kForward, .Peek = place + kUp * 1.5f, .Crouch = true});
}

BotDefenderTerrorist& Arena::AddDefender(Vec3 place, ClientTowerID kind) {
    // The record, the tower's index and its place in DefendTowers share one number, and the record
    // is filled in before Initialize is given that index.
    ClientTower& record = GameManager::Opponent.towers_data[towers_];
    record.ID = kind;
    record.Level = 1;
    record.Rotation = 127;
    DefendTower& tower = BuildDefendTower(Scene.Create("Base"));
    tower.Initialize(*overlays_, towers_);
    tower.Owner().SetPosition(place);
    GameManager::DefendTowers[towers_++] = tower;
    return *tower.TerroristBot;
}

void Arena::Begin(std::array<int, 3> team, Vec3 start) {
    GameManager::GameMode = GameMODE::Strike;
    // The covers are built from Level only at the first Begin, so they all have to be added before
    // it. Later calls just reset them.
    if (!StrikeCoverManager::Me) BuildCovers(Scene.Create("Level"), Level);
    PlayerAssets::Me->PlaceAt(start);
    StrikeCoverManager::Me->ResetCovers();
    for (int i = 0; i < towers_; ++i) GameManager::DefendTowers[i]->LoadDataFromServer(GameMODE::Strike);
    for (int place = 0; place < 3; ++place) Striker(place).Reset(team[place]);
    Player().LoadDataFromServer();
    // Health and armour are set after the load, so that the values from the player's record do not
    // replace them.
    Player().HitPoints = kPlayerHealth;
    Player().KevlarPercent = 0;
}

bool Arena::RunUntil(float seconds, const std::function<bool()>& done) {
    // The condition is tested before the first frame and again after each one, ahead of the clock.
    // So it may hold at once without a frame being run, and a success on the very last frame still
    // counts.
    for (const float end = Scene.Time.Now + seconds; !done(); Game.Frame())
        if (Scene.Time.Now >= end) return false;
    return true;
}

void Arena::Shoot(Character& target, float damage) {
    // The damage is applied directly, with no ray or bullet, so walls between the player and the
    // target do not stop it.
    target.ApplyDamage(damage, false, &Player(), Player().Head.Get(), target.Head->Position(),
                       BotBodyPart::BodyMaterial::Flesh);
}

} // namespace redoubt
