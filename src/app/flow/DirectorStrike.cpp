#include "app/flow/Director.h"
#include "battle/flow/WidgetLoadBase.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "ui/GUIManager.h"
#include "ui/top/GUITop.h"

namespace redoubt {
namespace {

void EnterStrikeMode(World& world) {
    GameManager::GameMode = GameMODE::PrepareStrike;
    world.Get<Screen>().Fog = false;
    GUIManager::Me->TopWidget->Owner().SetActive(false);
    GameManager::Me->StrikeTeamParent->SetActive(true);
}

} // namespace

void Director::OppBaseLoadingIsDone() {
    AsyncOpLevel = nullptr;
    TarnelDebug::Log(Format("{0}", GameManager::Me->DynamicDifficulty));
    EnterStrikeMode(GetWorld());

    GUIManager::Me->LoadOppBaseScreen->SetPercent(1);
    GUIManager::GoToSection(SECTION::StrikeBegin);
}

} // namespace redoubt
