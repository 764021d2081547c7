#pragma once

#include <functional>

#include "app/tutorial/GUITutorialArrow.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextInput.h"

namespace redoubt {

/// One panel of the tutorial. It fades in on real time.
class GUITutStep : public Component {
public:
    /// Game time stands still while it shows.
    bool StopTime = false;
    /// The rest of the screen stays in the player's hands.
    bool LetsPlay = false;
    /// Raised by whatever ends this step.
    Signal<> Done;

    virtual void Show(float delay);
    void Hide(float delay);

protected:
    Widget& Panel() const;
    /// The adviser and his words, in the middle of the screen. Returns the room under the words.
    Widget& AddSpeech(Widget& parent, std::string_view english, float roomBelow);
    /// A short line near the top of the screen.
    void AddHint(Widget& parent, std::string_view english);

    void Update() override;
    void OnDisable() override;

private:
    float ShowTime = 0, HideTime = 0;
    bool IsShow = false;
};

/// Says something, and goes on at a tap anywhere.
class GUITutStepSimple : public GUITutStep {
public:
    GUITutStepSimple& Say(std::string_view english);

private:
    void Update() override;

    Ref<Widget> TapToContinue;
    Motion curvTaptoContinue{Swing(0.35f, 1), 0.8f};
};

/// Points at a real control, and waits until it is pressed.
class GUITutStepSpecialButton : public GUITutStep {
public:
    /// `control` is the name of a visible widget.
    GUITutStepSpecialButton& PointAt(std::string control, std::string_view english);
    /// The same for a place, in fractions of the screen.
    GUITutStepSpecialButton& PointAt(Vec2 place, std::string_view english);

    /// Takes the place of what the control itself does.
    std::function<void()> Instead;
    /// Raised when the control has been out of reach for so long that it will not come.
    Signal<> Stranded;

    void Show(float delay) override;

private:
    void Build(std::string_view english);
    void Update() override;
    Widget* FindControl() const;
    void Surround(Vec2 low, Vec2 high);
    void Press();

    std::string control_;
    Vec2 place_{0};
    /// Real seconds since the control was last seen.
    float missingFor_ = 0;
    Ref<Widget> content_, hole_;
    Ref<Widget> shades_[4];
    Ref<GUITutorialArrow> arrow_;
};

/// Points at an objective of the strike until it is done.
class GUITutStepStrikeTime : public GUITutStep {
public:
    enum class TARGET { Terrorist, Bomb, Safe };

    GUITutStepStrikeTime& PointAt(TARGET target, std::string_view english);

private:
    void Update() override;
    bool IsDone() const;
    Object* TargetObject() const;

    TARGET Target = TARGET::Terrorist;
    Ref<Widget> content_;
    Ref<GUITutorialArrow> Arrow;
};

/// Asks for the player's name.
class GUITutStepUserName : public GUITutStep {
public:
    GUITutStepUserName& Ask(std::string_view english);

    void Show(float delay) override;
    void btnOK_Clicked();

private:
    void Update() override;

    Ref<TextInput> lblInput;
    Ref<Button> btnOK;
};

} // namespace redoubt
