#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace redoubt {

class GUITutStep;

/// Walks a new player through three chapters of step panels. Its object is on for as long as the tutorial runs, and
/// all that it stores is the index of the current step.
class GUITutorial : public Component {
public:
    /// With all its steps, switched off.
    static GUITutorial& Build(Widget& sheet);

    /// The step of a tutorial that is over for good.
    static constexpr int kFinished = -1;

    int Step() const;
    /// Switches every panel off and shows none. An index beyond the steps finishes the tutorial.
    void SetStep(int step);

    /// Chooses the chapter after a base has loaded: the player's own, or an opponent's.
    void Continue(bool MainBase);
    void ShowCurrentStep(float delay);

    void GotoNextStep() { Advance(0.2f); }
    void GotoNextStepLongDelay() { Advance(1); }
    void GotoNextStepVeryLongDelay() { Advance(5); }
    /// The next step shows when the search has answered or a base has loaded.
    void FinishCurrentStep() { SetStep(Step() + 1); }

    /// Chooses the attack point on the preview, as a tap at kPreviewTap would.
    void OppBase_Clicked();
    /// Fractions of the screen.
    static constexpr Vec2 kPreviewTap{0.75f, 0.15f};

private:
    void Update() override;
    void Advance(float delay);
    int ChapterFor(bool MainBase) const;

    // The steps, in GUITutorialSteps.cpp.
    template <class T>
    T& AddStep();
    void AddGreeting();
    void AddWayToTheStrike();
    void AddAttack();
    void AddHowToDefend();

    std::vector<Ref<GUITutStep>> Steps;
    int GreetingFirstStep = 0, AttackFirstStep = 0, HowToDefendFirstStep = 0;
    /// The attack chapter's step on the result screen.
    int resultStep_ = 0;
    Ref<Widget> MyWidget;
    float StartTime = 0;
};

} // namespace redoubt
