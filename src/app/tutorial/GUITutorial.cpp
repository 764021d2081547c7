#include "app/tutorial/GUITutorial.h"

#include "app/tutorial/GUITutStep.h"
#include "battle/flow/WidgetOpponentBase.h"
#include "game/GameManager.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "services/TarnelAnalytics.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

#include <algorithm>

namespace redoubt {
namespace {

constexpr const char* kStepKey = "Tut";
/// A player with more experience than this needs no tutorial.
constexpr int MaxXPToShowTutorial = 100;
/// The last chapter runs only while this tower slot is empty.
constexpr int MaxTowersToShowDefendTutorial = 2;
/// Seconds, and alpha per second.
constexpr float ShowDelay = 0.2f, ShowSpeed = 4;

} // namespace

int GUITutorial::Step() const {
    return TryParseInt(System<Preferences>().GetString(kStepKey)).value_or(0);
}

void GUITutorial::SetStep(int step) {
    const bool finished = step < 0 || step >= std::ssize(Steps);
    System<Preferences>().SetString(kStepKey, std::to_string(finished ? kFinished : step));
    for (const Ref<GUITutStep>& panel : Steps) SetShown(*panel, false);
    if (finished) SetShown(*this, false);
}

void GUITutorial::Continue(bool MainBase) {
    if (Step() == kFinished || GameManager::Client.xp > MaxXPToShowTutorial) return SetShown(*this, false);
    SetShown(*this, true);
    StartTime = Time().RealNow;
    MyWidget->Alpha = 0;

    SetStep(ChapterFor(MainBase));
    ShowCurrentStep(MainBase ? 0.2f : 5);
    TarnelAnalytics::SetTag("TutStep", Step());
}

int GUITutorial::ChapterFor(bool MainBase) const {
    const int step = Step();
    if (!MainBase) return step < HowToDefendFirstStep ? AttackFirstStep : kFinished;
    if (step < AttackFirstStep) return GreetingFirstStep;
    const bool hasRecruited = GameManager::Client.towers_data[MaxTowersToShowDefendTutorial].ID != ClientTowerID::None;
    return step < std::ssize(Steps) && !hasRecruited ? HowToDefendFirstStep : kFinished;
}

void GUITutorial::ShowCurrentStep(float delay) {
    if (const int step = Step(); step >= 0 && step < std::ssize(Steps)) Steps[step]->Show(delay);
}

void GUITutorial::Advance(float delay) {
    FinishCurrentStep();
    ShowCurrentStep(delay);
}

void GUITutorial::OppBase_Clicked() {
    GUIManager::FindSection<WidgetOpponentBase>(SECTION::OppBase)
        ->User_Taped(kPreviewTap * Vec2(System<Screen>().Size()));
}

void GUITutorial::Update() {
    if (Time().RealNow > StartTime + ShowDelay)
        MyWidget->Alpha = Clamp01(MyWidget->Alpha + Time().RealDelta * ShowSpeed);

    // A death or a retreat leaves the rest of the strike's advice unsaid.
    if (GameManager::GameMode == GameMODE::FinishedStrike && Step() < resultStep_) {
        SetStep(resultStep_);
        ShowCurrentStep(0);
    }
    // In the menus the player may press only what a step offers, between two steps too.
    const bool isFree =
        std::ranges::any_of(Steps, [](const auto& step) { return step->IsRunning() && step->LetsPlay; });
    Owner().Get<Widget>()->Touchable = GameManager::GameMode == GameMODE::Build && !isFree;
}

} // namespace redoubt
