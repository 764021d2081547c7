#pragma once

#include <memory>
#include <vector>

#include "app/MainGameObject.h"
#include "game/GameFlow.h"
#include "platform/scene/World.h"

namespace redoubt {

class GUITutorial;
class GameDic;

/// The game manager's steps that reach every layer: start-up, and loading the home base or an opponent's.
class Director : public Component, public GameFlow {
public:
    explicit Director(GameDic& dictionary) : Dic(dictionary) {}

    void Init() override;
    void EnableMainGameObjects() override;
    void MainClientLoadFinished() override;
    void LoadMainBase(MAINBASE_MODE mode) override;
    void LoadOpponentBase() override;
    BaseLayout CurrentLayout() const override;
    bool IsAwayOnStrike() const override;

private:
    // Start-up.
    void OnFirstFrame() override;
    void ChooseLanguage();
    void BuildMainObjects();
    void AddAudioSources();
    void BeginWithRecord();

    // Watching the loads.
    void Update() override;
    void WatchSplash();
    bool HomeLoadsAreDone() const;
    float HomeProgress() const;

    // The home base.
    void MainBaseLoadingIsDone();
    void PullNews();

    // The opponent's base.
    void OppBaseLoadingIsDone();

    GameDic& Dic;
    Ref<GUITutorial> tutorial_;
    std::vector<Ref<MainGameObject>> MainGameObjects;
    /// AsyncOpLevel is cleared once its load has been handled.
    std::shared_ptr<const SceneLoad> AsyncOpLevel, AsyncOpSoule;
    bool AllDataGatheredFromServer = false;
    bool FirstTimeMainbase = true;
};

} // namespace redoubt
