/*
 * Takes the game from an empty world to the player's own base. Init builds the main objects, the
 * player's rig and two audio sources, and stores what later steps need on the game manager.
 * EnableMainGameObjects then walks the list that Init filled, so it has to come after it.
 * OnFirstFrame checks the version and starts the client; the client's callback leads to
 * BeginWithRecord, which builds the base objects, and through CallAfter to MainClientLoadFinished,
 * which starts the ads and analytics and loads the home base.
 */
#include "app/flow/BaseObjects.h"
#include "app/flow/Director.h"
#include "app/flow/Wiring.h"
#include "app/interface/Interface.h"
#include "app/tutorial/GUITutorial.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/PlayerRig.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "game/StartMessage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Preferences.h"
#include "services/ServiceObjects.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/VideoADManager.h"
#include "ui/GUIManager.h"
#include "ui/outside/OutsideOverlay.h"

namespace redoubt {

void Director::Init() {
    GameManager& manager = *GameManager::Me;
    ChooseLanguage();
    // The main objects are switched off within the build, so that none is created before the database is in.
    GetWorld().Build([&] {
        BuildMainObjects();
        for (MainGameObject* main : GetWorld().FindAll<MainGameObject>()) {
            MainGameObjects.emplace_back(main);
            GetWorld().KeepAcrossLoads(main->Owner());
            // The rig is built under this object as soon as Build returns, so the interface and
            // services must have produced a main object of this kind by then.
            if (main->MyKind == MainGameObject::KIND::StrikeTimeParent) manager.StrikeTimeParent = main->Owner();
            // The server manager stays on through start-up; the others wait for
            // EnableMainGameObjects.
            if (main->MyKind != MainGameObject::KIND::ServerManager) main->Owner().SetActive(false);
        }
    });
    // After the interface, so that the rig reads what the pads felt in the same frame.
    manager.PlayerAssetsComponent = BuildPlayerRig(*manager.StrikeTimeParent);
    manager.PlayerAssetsComponent->Initialize();
    manager.IronsightsComponent = manager.PlayerAssetsComponent->IronsightsComponent;
    manager.StrikeTeamParent->SetActive(false);
    AddAudioSources();
}

void Director::ChooseLanguage() {
    const auto& preferences = System<Preferences>();
    Dic.Init({preferences.GetString("system_lang"), preferences.GetString("override_lang"), preferences.DataFolder(),
              GameManager::Me->DebugMode});
}

// Layouts are translated as they are built, so they come after the choice of language.
void Director::BuildMainObjects() {
    World& world = GetWorld();
    const ServiceObjects services = BuildServiceObjects(world);
    services.MainObject.Add<MainGameObject>(MainGameObject::KIND::Generic);
    GameManager::Me->AdManager = services.AdManager;
    services.AdManager.Init();

    GUIManager& gui = BuildInterface(world);
    gui.Owner().Add<MainGameObject>(MainGameObject::KIND::UIManager);
    // Goes by widget name and covers what BuildInterface has made so far. The tutorial and the
    // outside overlay are built further down, so this loop does not see their widgets.
    for (Widget* widget : gui.Owner().GetAllInChildren<Widget>())
        if (Dic.IsForOtherStores(widget->Owner().Name())) widget->Owner().SetActive(false);

    tutorial_ = GUITutorial::Build(gui.SheetOf(Sheet::Tutorial));
    GameManager::Me->Tutotial = tutorial_->Owner();
    PacketManager::Me->Screens.TutorialOpponentChosen.Connect([this] { tutorial_->ShowCurrentStep(0.1f); });

    gui.LoadingAd = services.AdManager.LoadingAd;
    OutsideOverlay::Build(world);

    ConnectLayers(gui, services);
}

void Director::AddAudioSources() {
    GameManager& manager = *GameManager::Me;
    // This source gets no clip here. PlayLevelSounds gives it the level's clip when a strike
    // begins, and swaps the menu music of the other source in the same way.
    manager.AmbientAudio = Owner().Add<AudioSource>();
    manager.AmbientAudio->Volume = manager.AmbientMaxVolume;
    manager.AmbientAudio->Loop = true;
    manager.BackgroundMusic = Owner().Add<AudioSource>(manager.MenuMusicClip);
    manager.BackgroundMusic->Loop = true;
}

// The strike's branch is the one kept off; EnterStrikeMode switches it on when an opponent's base
// has loaded.
void Director::EnableMainGameObjects() {
    for (const Ref<MainGameObject>& main : MainGameObjects)
        main->Owner().SetActive(main->MyKind != MainGameObject::KIND::StrikeTimeParent);
}

// With a minimum of 10 and a recommended version of 12, version 9 stops here and never starts the
// client, 11 is offered the upgrade but carries on, and 12 carries on without a message.
void Director::OnFirstFrame() {
    const int version = GameManager::Me->Version;
    if (version < CommonDB::MinVersion) return; // The database's loader has shown the dialog.
    if (version < CommonDB::RecomandedVersion) StartMessage::Show(StartMessage::START_MSG::OptionalUpgrade);
    TarnelDebug::Log("Game Manager Started!");
    PacketManager::ClientStart([this] { BeginWithRecord(); });
}

void Director::BeginWithRecord() {
    // Queued rather than called, so that the base objects and the built-in bases below are ready
    // by the time the home base is loaded.
    CallAfter(1, [this] { MainClientLoadFinished(); });
    GetWorld().Build(BuildBaseObjects);
    LoadBuiltInBases();
}

void Director::MainClientLoadFinished() {
    TarnelDebug::Log("Finalizing Client Data!");
    GUIManager::FillInitInfo();
    AllDataGatheredFromServer = true;
    TarnelAnalytics::Initialize();
    // Second half of the ad set-up: BuildMainObjects has called Init already, while this part
    // waits until the client has started.
    GameManager::Me->AdManager->InitADSystems();
    GameManager::Me->LoadMainBase(MAINBASE_MODE::Home);

    TarnelAnalytics::AddTag("sessions", 1);
    TarnelAnalytics::SetTag("version", GameManager::Me->Version);
    TarnelAnalytics::SetTag("store", std::string(NameOf(GameDic::Store->EnumStore)));
}

} // namespace redoubt
