#include "app/flow/Director.h"

#include "app/Scenes.h"
#include "battle/flow/WidgetLoadBase.h"
#include "game/GameManager.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/widgets/Widgets.h"
#include "screens/home/WidgetSplashScreen.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

/// The splash screen stays at least until this many seconds after the start.
constexpr float kShortestStart = 2;
/// The share of the splash screen's bar that the scene loads fill.
constexpr float AsyncOpsWeight = 0.5f;

float ProgressOf(const std::shared_ptr<const SceneLoad>& load) {
    return load ? load->Progress : 0;
}

} // namespace

void Director::LoadMainBase(MAINBASE_MODE) {
    AsyncOpSoule = GetWorld().LoadScene(kHangarScene);
    AsyncOpLevel = GetWorld().LoadScene(LevelScene(GameManager::Client.region_id), SceneLoad::Mode::Add);
}

void Director::LoadOpponentBase() {
    AsyncOpLevel = GetWorld().LoadScene(LevelScene(GameManager::Opponent.region_id));
}

bool Director::IsAwayOnStrike() const {
    return GameManager::GameMode != GameMODE::Build || GUIManager::IsIn(SECTION::LoadOpponentBase);
}

void Director::Update() {
    const GUIManager& gui = *GUIManager::Me;
    // The loading screen's picture decodes, and the level builds, on other threads while the screen fades in.
    if (GUIManager::IsIn(SECTION::LoadOpponentBase)) {
        const int region = GameManager::Opponent.region_id;
        GetWorld().Get<Widgets>().PrefetchSprite(LoadingScreen::SplashOf(region));
        GetWorld().Get<ModelLibrary>().Prepare(LevelScene(region));
    }
    if (GUIManager::IsIn(SECTION::SplashScreen)) {
        WatchSplash();
    } else if (AsyncOpLevel && GUIManager::IsIn(SECTION::LoadOpponentBase)) {
        AsyncOpLevel->IsDone ? OppBaseLoadingIsDone() : gui.LoadOppBaseScreen->SetPercent(AsyncOpLevel->Progress);
    } else if (AsyncOpLevel) { // In any other section, since a restored account reloads its base from the settings.
        HomeLoadsAreDone() ? MainBaseLoadingIsDone() : gui.LoadMainBaseScreen->SetPercent(HomeProgress());
    }
}

void Director::WatchSplash() {
    if (AllDataGatheredFromServer && HomeLoadsAreDone() && Time().Now > kShortestStart) {
        GameManager::IsOnSplashScreen = false;
        MainBaseLoadingIsDone();
    } else {
        GUIManager::Me->SplashScreen->SetPercent(AsyncOpsWeight * HomeProgress());
    }
}

bool Director::HomeLoadsAreDone() const {
    return AsyncOpLevel && AsyncOpLevel->IsDone && AsyncOpSoule && AsyncOpSoule->IsDone;
}

float Director::HomeProgress() const {
    return (ProgressOf(AsyncOpLevel) + ProgressOf(AsyncOpSoule)) / 2;
}

} // namespace redoubt
