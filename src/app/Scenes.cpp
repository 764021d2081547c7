/*
 * Registers a builder for each scene name, and holds the builder of the main scene with its
 * managers. DefineScenes builds nothing itself: a builder runs when its scene is loaded by name.
 * Level names come from LevelScene both here and where Director loads them, so the two cannot
 * drift apart.
 */
#include "app/Scenes.h"

#include "app/LaunchOptions.h"
#include "app/Loading.h"
#include "app/MainGameObject.h"
#include "app/flow/Director.h"
#include "battle/hangar/SouleManager.h"
#include "battle/level/LevelTemplate.h"
#include "foundation/Settings.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "game/ServerManager.h"
#include "platform/core/Format.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

// Bounds both the clamp in LevelScene and the loop in DefineScenes, so each name that LevelScene
// gives has a scene. Raising it needs a level model for each new name.
constexpr int kLevelCount = 5;

Object& MainObject(World& world, std::string name, MainGameObject::KIND kind) {
    return world.Create(std::move(name)).Add<MainGameObject>(kind).Owner();
}

GameManager& BuildGameManager(World& world, const GameSetup& setup) {
    Object& object = MainObject(world, "Game Manager", MainGameObject::KIND::GameManager);
    auto& manager = object.Add<GameManager>();
    // The director sits on the manager's own object, so the pointer and its target share one
    // lifetime.
    manager.Flow = &object.Add<Director>(setup.Dictionary);
    manager.Version = setup.Build.Version;
    manager.DebugMode = setup.Build.DebugMode;
    manager.HideTutorial = setup.Options.HideTutorial;
    manager.MenuMusicClip = AudioClip{"music_menu"};
    manager.OppBaseMusicClip = AudioClip{"music_preview"};
    MainObject(world, "Strike Time", MainGameObject::KIND::StrikeTimeParent);
    manager.StrikeTeamParent =
        MainObject(world, "Mission", MainGameObject::KIND::MissionManager).AddChild("Strike Team");
    return manager;
}

// The fields are filled in after Add returns, so the constructors of these components cannot use
// them.
void BuildMainScene(World& world, const GameSetup& setup) {
    // The server manager is created first, and starts the game manager.
    Object& object = MainObject(world, "Server Manager", MainGameObject::KIND::ServerManager);
    object.Add<PacketManager>();
    auto& server = object.Add<ServerManager>();
    // The embedded server gets its password from the same settings, so both ends agree.
    server.CipherPassword = setup.Build.CipherPassword;
    server.CommonDBInfo = ReadFile(ContentPath("CommonDB.info"));
    BuildStartUpOverlay(server);
    server.GM = BuildGameManager(world, setup);
}

} // namespace

// Region 1 gives "Level0" and region 5 "Level4"; 0 also gives "Level0", and 9 gives "Level4".
std::string LevelScene(int regionId) {
    return Format("Level{0}", Clamp(regionId, 1, kLevelCount) - 1);
}

void DefineScenes(World& world, const GameSetup& setup) {
    world.DefineScene(kFirstScene, Loading::Build);
    // Copies the setup, because the caller's struct is a temporary. The copy still refers to the
    // caller's options, settings and dictionary.
    world.DefineScene(kMainScene, [setup](World& into) { BuildMainScene(into, setup); });

    world.DefineScene(kHangarScene, SouleManager::Build);

    for (int regionId = 1; regionId <= kLevelCount; ++regionId)
        world.DefineScene(LevelScene(regionId), [regionId](World& into) {
            // The model is fetched when the scene loads. Director may already have had the library
            // prepare it under the same name.
            BuildLevel(into, into.Get<ModelLibrary>().LoadLevel(LevelScene(regionId)));
        });
}

} // namespace redoubt
