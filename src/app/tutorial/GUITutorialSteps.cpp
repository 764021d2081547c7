/*
 * Builds the tutorial as one flat list of hidden step panels, and connects each step's Done to the
 * method that moves on. The order of the calls in Build is the order of play, and each chapter's
 * first index is the length of the list when the chapter begins, so it follows when steps are
 * added before it. The GotoNextStep handlers show the next panel after a delay, while
 * FinishCurrentStep only stores the index and leaves the showing to a later call.
 */
#include "app/tutorial/GUITutStep.h"
#include "app/tutorial/GUITutorial.h"
#include "battle/flow/WidgetAttack.h"
#include "battle/flow/WidgetOpponentBase.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {

using Talk = GUITutStepSimple;
using Press = GUITutStepSpecialButton;
using Objective = GUITutStepStrikeTime;

GUITutorial& GUITutorial::Build(Widget& sheet) {
    Widget& root = kit::Group(sheet, "Tutorial");
    SetShown(root, false);
    auto& tutorial = root.Owner().Add<GUITutorial>();
    tutorial.MyWidget = kit::Group(root, "Steps");

    tutorial.AddGreeting();
    tutorial.AddWayToTheStrike();
    tutorial.AddAttack();
    tutorial.AddHowToDefend();
    return tutorial;
}

// Appends a hidden panel and returns its step for the caller to fill. Its index in Steps is what
// SetStep stores, so the order of the calls matters.
template <class T>
T& GUITutorial::AddStep() {
    Widget& panel = kit::Group(*MyWidget, "Step");
    SetShown(panel, false);
    T& step = panel.Owner().Add<T>();
    Steps.emplace_back(step);
    // A step that covers the menus and has nothing to offer would trap the player.
    if constexpr (std::is_same_v<T, Press>) step.Stranded.Connect([this] { SetStep(kFinished); });
    return step;
}

void GUITutorial::AddGreeting() {
    GreetingFirstStep = static_cast<int>(Steps.size());
    AddStep<Talk>()
        .Say(
            "Welcome to Sandgate, Commander. This outpost is yours now: two defenders, a safe, and a lot of "
            "neighbours who would like to empty it.")
        .Done.Connect(*this, &GUITutorial::GotoNextStep);
    AddStep<GUITutStepUserName>()
        .Ask("What should they call you? Other players will see this name.")
        .Done.Connect(*this, &GUITutorial::GotoNextStep);
}

// These steps count as greeting: a player who quits here has not seen a strike yet, and starts over.
void GUITutorial::AddWayToTheStrike() {
    AddStep<Press>()
        .PointAt("btnAttack", "A base needs money, and the quickest money is somebody else's. Let's go on a raid.")
        .Done.Connect(*this, &GUITutorial::GotoNextStep);

    Press& search = AddStep<Press>().PointAt("btnSearch", "Our scouts will find a target. The first search is on me.");
    // Runs in place of btnSearch's own click, though the step still waits for that control to be
    // visible and interactable.
    search.Instead = [] { GUIManager::FindSection<WidgetAttack>(SECTION::AttackInit)->btnSearchTutorial_Clicked(); };
    search.Done.Connect(*this, &GUITutorial::FinishCurrentStep);

    Press& land = AddStep<Press>().PointAt(
        kPreviewTap, "One guard, a bomb case and a safe. We can land on any blue dot: take this one.");
    // A place has no control to click, so without Instead a press would return before Done and the
    // step would never end.
    land.Instead = [this] { OppBase_Clicked(); };
    land.Done.Connect(*this, &GUITutorial::GotoNextStepLongDelay);

    // The same name as in the first of these steps. FindControl takes whichever btnAttack is
    // visible and interactable at the time.
    Press& attack = AddStep<Press>().PointAt("btnAttack", "Flint, your striker, comes along. Give the word.");
    attack.Instead = [] { GUIManager::Me->OpponentBase->btnTutorialAttack_Clicked(); };
    attack.Done.Connect(*this, &GUITutorial::FinishCurrentStep);
}

void GUITutorial::AddAttack() {
    // Two greeting steps and four on the way make this 6. A player who returns to his own base
    // with step 5 stored starts again at 0, while an opponent's base leads him to 6.
    AttackFirstStep = static_cast<int>(Steps.size());
    const bool desktop = System<Input>().IsDesktop;
    Talk& controls = AddStep<Talk>().Say(
        desktop ? "Walk with W, A, S and D and look with the mouse. The left button fires, the right one aims, "
                  "and R reloads."
                : "Your left thumb walks and your right thumb looks. Put the reticle on an enemy and the gun does the "
                  "rest.");
    controls.StopTime = true;
    controls.Done.Connect(*this, &GUITutorial::GotoNextStep);

    using enum Objective::TARGET;
    // An objective that is already met when its step comes up ends at that step's first update, so
    // the player may do them out of order.
    for (const auto& [target, advice] :
         {std::pair{Terrorist, "Take out the guard. Wait until he comes up from behind his shield."},
          std::pair{Bomb, "One star! Now stand by the bomb case until it is defused."},
          std::pair{Safe, "Last, the safe. Stay close while it cracks, and the loot is ours."}})
        AddStep<Objective>().PointAt(target, advice).Done.Connect(*this, &GUITutorial::GotoNextStepLongDelay);

    // The result speaks for itself, so this step only frames its button.
    resultStep_ = static_cast<int>(Steps.size());
    // This is step 10, after the controls at 6 and the objectives at 7 to 9. GUITutorial::Update
    // jumps here from any lower step when the strike ends, so it must stay behind them.
    Press& home = AddStep<Press>();
    // Set before PointAt, which reads it to build clear shades. It also keeps the step from being
    // stranded, however long btnGoHome takes to appear.
    home.LetsPlay = true;
    home.PointAt("btnGoHome", "").Done.Connect(*this, &GUITutorial::FinishCurrentStep);
}

void GUITutorial::AddHowToDefend() {
    HowToDefendFirstStep = static_cast<int>(Steps.size());
    // None of these has an Instead, so each press works the real control. The next name must then
    // come within reach before kPatience runs out, or the tutorial ends for good.
    for (const auto& [control, advice] :
         {std::pair{"btnDefenders",
                    "Others will raid us just like that, even while you are away. We need another defender."},
          std::pair{"btnRecruit", "Here you arrange and upgrade your defenders. Let's recruit one."},
          std::pair{"btnDefender2", "The Gunslinger is cheap, and carries a shield of his own."},
          std::pair{"btnBuy", "Sign him up."}})
        AddStep<Press>().PointAt(control, advice).Done.Connect(*this, &GUITutorial::GotoNextStep);

    Press& place = AddStep<Press>();
    // While this step runs, GUITutorial::Update makes the tutorial untouchable, which leaves the
    // layout free for dragging.
    place.LetsPlay = true;
    place.PointAt("btnBack", "Drag him to where he can see the safe, then go back to keep the layout.")
        .Done.Connect(*this, &GUITutorial::GotoNextStepLongDelay);
    // The last step, at index 16 of 17. Its Done asks for 17, which SetStep stores as finished.
    AddStep<Talk>()
        .Say(
            "That is all I can teach you. Missions on the attack map pay well, and the armoury turns the pay into "
            "better guns. Good hunting, Commander.")
        .Done.Connect(*this, &GUITutorial::GotoNextStep);
}

} // namespace redoubt
