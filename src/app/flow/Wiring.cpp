/*
 * Connects the signals of the interface, the packet manager, the services and the buttons to the
 * functions that answer them. ConnectLayers does this during start-up, once the screens and
 * services exist, and afterwards control returns here through the handlers. A change of section
 * reaches two camera handlers, one for the hangar and one for the level, and each does nothing
 * while its manager is absent. Several handlers hold a reference to the screen manager or the
 * world, which must therefore outlive the connections.
 */
#include "app/flow/Wiring.h"

#include "app/Scenes.h"
#include "battle/hangar/SouleManager.h"
#include "battle/level/BuildTimeCamera.h"
#include "battle/level/LevelManager.h"
#include "battle/level/LineOfSight.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"
#include "screens/armoury/showcase/WidgetEquipmentsShowcase.h"
#include "screens/armoury/showcase/WidgetWeaponShowcase.h"
#include "screens/rewards/WidgetWheelOfFortune.h"
#include "services/OneSignalManager.h"
#include "services/ServiceObjects.h"
#include "services/ads/VideoADManager.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

void AimHangarCamera(const SectionStruct& row, SECTION previous) {
    if (!SouleManager::Me) return;
    SouleManager::Me->EnterSection(row, previous);
    // The hangar's scene becomes the active one here; AimLevelCamera makes the level's scene
    // active again on entering Home.
    if (row.Section == SECTION::HeadQuarter) SouleManager::Me->GetWorld().SetActiveScene(kHangarScene);
}

void ConnectOperations(GUIManager& gui, ScreenSignals& screens) {
    screens.ShowToast.Connect(GUIManager::ShowToast);
    screens.ShowNoConnection.Connect([&gui] { gui.ShowConnectionScreen(true); });
    // An operation means its own popup, which the player may have closed while it waited for the server.
    screens.GoBack.Connect([] {
        if (GUIManager::TopPopup()) GUIManager::GoBacK();
    });
    screens.MoneyChanged.Connect(GUIManager::UpdateGUIMoney);
    screens.GoldChanged.Connect(GUIManager::UpdateGUIGold);
    // Wrapped because the signal carries no value, while the update takes a flag.
    screens.XpChanged.Connect([] { GUIManager::UpdateGUIXP(true); });
    screens.TrophyChanged.Connect([] { GUIManager::UpdateGUITrophy(true); });
    // The showcase is looked up when the reward arrives, not when the signal is connected.
    screens.WeaponAmmoRewarded.Connect([&gui](int amount) { gui.WeaponShowcase->ShowReward(amount); });
    screens.EquipmentAmmoRewarded.Connect([&gui](int amount) { gui.EquiptShowcase->ShowReward(amount); });
    screens.NameChanged.Connect(GUIManager::UpdatePlayerNameGUI);
    screens.ChallengeFinished.Connect(
        [](const std::string& data) { GUIManager::ShowPopup(POPUP::DailyChallengeFinishedPopup, data); });
}

void ConnectServices(const ServiceObjects& services) {
    services.AdManager.ToastWanted.Connect(GUIManager::ShowToast);
    services.AdManager.RewardEarned.Connect(PacketManager::ShopAdReward);
    services.AdManager.SpinEarned.Connect([] { GUIManager::Me->wdgSpinWheel->AdShowedSuccessfullty(); });
    services.Push.PushIdReceived.Connect([](const std::string& pushId) {
        // The update names the field and not its value, so the new ID has to be in the client's
        // record before the call.
        GameManager::Client.notif_id = pushId;
        PacketManager::ClientUpdate({"notif_id"});
    });
}

void AimLevelCamera(const SectionStruct& row, SECTION) {
    if (!LevelManager::Me) return;
    const LevelManager& level = *LevelManager::Me;
    // The row decides: Home asks for the Level camera and turns it on, the vault asks for Soule
    // and turns it off.
    level.BuildCamera->Owner().SetActive(row.VisibleCamera == SectionStruct::CAMERA::Level);
    level.BuildCamera->ChangeState();
    // Runs at every change of section, so a tower selected on one screen does not stay selected on
    // the next.
    level.LOSPlane->SetSelectedTower(nullptr);
    // The region is read at each visit, so the scene follows the player when he has moved to
    // another region.
    if (row.Section == SECTION::Home) level.GetWorld().SetActiveScene(LevelScene(GameManager::Client.region_id));
}

void ConnectClicks(World& world) {
    // One connection serves the buttons of all screens, and the volume is read at each click, so a
    // changed setting is heard at the next one.
    world.Get<Widgets>().ButtonClicked.Connect(
        [&world](Button&) { world.Get<Audio>().Play(AudioClip{"ui_click"}, GameManager::Me->GUIVolume); });
}

} // namespace

void ConnectLayers(GUIManager& gui, const ServiceObjects& services) {
    gui.SectionChanged.Connect(AimHangarCamera);
    ConnectOperations(gui, PacketManager::Me->Screens);
    ConnectServices(services);
    gui.SectionChanged.Connect(AimLevelCamera);
    ConnectClicks(gui.GetWorld());
}

} // namespace redoubt
