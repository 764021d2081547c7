/*
 * Runs the tutorial's steps: fades a step in and out, can stop the world's clock meanwhile, and
 * builds the adviser's cards. Show and Hide set the target state and the time from which it
 * counts; Update does the fading and at the end switches the step off, whereupon OnDisable starts
 * the clock again. The simple step ends with a tap anywhere, the name step with an acceptable
 * name.
 */
#include "app/tutorial/GUITutStep.h"

#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "screens/settings/WidgetChangeName.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void GUITutStep::Show(float delay) {
    // The object is switched on at once so that Update can run, and zero alpha keeps it out of
    // sight until the delay is over.
    Panel().Alpha = 0;
    ShowTime = Time().RealNow + delay;
    IsShow = true;
    SetShown(*this, true);
}

void GUITutStep::Hide(float delay) {
    // Cleared at once, so a step hidden before its ShowTime does not begin to fade in. The panel
    // keeps its present alpha until HideTime.
    IsShow = false;
    HideTime = Time().RealNow + delay;
}

Widget& GUITutStep::Panel() const {
    return *Owner().Get<Widget>();
}

void GUITutStep::Update() {
    float& alpha = Panel().Alpha;
    // Real time, since the fade must go on while the world's clock stands still. At 60 frames a
    // second the factor is about 0.083, so each frame covers a twelfth of the distance left.
    const float fade = Time().RealDelta * 5;
    if (IsShow && Time().RealNow > ShowTime) {
        alpha = Lerp(alpha, 1, fade);
        if (StopTime) GetWorld().Time.Scale = 0;
    } else if (!IsShow && Time().RealNow > HideTime) {
        alpha = Lerp(alpha, 0, fade);
        // The fade nears zero without reaching it, so a threshold ends it: from full alpha at 60
        // frames a second, after about 53 frames.
        if (alpha < 0.01f) SetShown(*this, false);
    }
}

void GUITutStep::OnDisable() {
    // Happens for steps that left the clock alone as well. The scale is set to 1, not to what it
    // was before the step.
    GetWorld().Time.Scale = 1;
}

// Returns the empty band at the foot of the card, where the caller puts its own controls. The card
// grows by that room: Say asks for 24 and gets a card 204 high, Ask asks for 72 and gets 252.
Widget& GUITutStep::AddSpeech(Widget& parent, std::string_view english, float roomBelow) {
    constexpr float kPortrait = 250, kWords = 180;
    Sprite& card = kit::Panel(parent, "Speech", Anchors::At(spot::kCenter, {800, kWords + roomBelow}, {0, 10}));
    // The card lies within the step's full-size button, and a tap on it must still count as a tap
    // on the button.
    card.Touchable = false;
    kit::Panel(card, "Edge", {}, Surface::Selection).Alpha = 0.6f;
    kit::MirrorWithLanguage(
        kit::Picture(card, "Adviser", Anchors::At(spot::kBottomLeft, Vec2(kPortrait), {2, 3}), "adviser"));

    Widget& words = kit::Group(card, "Words", Anchors::Fill(kPortrait, 0, 0, 0));
    kit::InReadingOrder(card);
    Stack rows(Stack::From::Top, 20, 4);
    kit::Text(words, "Speaker", rows.Next(26), {Type::Value, Align::Start, Tone::Accent}, "Major Oriel");
    kit::Paragraph(words, "lblAdvice", rows.Rest(roomBelow), {Type::Body}, english);
    return kit::Group(words, "Below", Anchors::BottomBand(roomBelow, 20, 20));
}

void GUITutStep::AddHint(Widget& parent, std::string_view english) {
    Sprite& card = kit::Panel(parent, "Hint", Anchors::At(spot::kTop, {560, 84}, {0, -124}));
    card.Touchable = false;
    kit::MirrorWithLanguage(
        kit::Picture(card, "Adviser", Anchors::At(spot::kBottomLeft, {100, 100}, {2, 2}), "adviser"));
    kit::Paragraph(card, "lblAdvice", Anchors::Fill(108, 6, 14, 6), {Type::Body}, english);
    kit::InReadingOrder(card);
}

// Must be called before the first Update, which uses the caption that is created here.
GUITutStepSimple& GUITutStepSimple::Say(std::string_view english) {
    Button& anywhere = kit::BlankButton(Panel(), "btnContinue", {}, ButtonKind::Bare);
    anywhere.PressedScale = 1;
    anywhere.Clicked.Connect([this] { Done(); });
    kit::Block(anywhere, "Dim", {}, Tone::Backdrop, 0.45f);
    TapToContinue =
        kit::Text(AddSpeech(anywhere, english, 24), "TapToContinue", {}, {Type::Caption, Align::End, Tone::Quiet},
                  System<Input>().IsDesktop ? "Click to continue" : "Tap to continue");
    return *this;
}

void GUITutStepSimple::Update() {
    GUITutStep::Update();
    // Follows real time, so the caption keeps changing while the step holds the world's clock.
    TapToContinue->Alpha = curvTaptoContinue.At(Time().RealNow);
}

// Must come before Show and Update, as both use the input field made here.
GUITutStepUserName& GUITutStepUserName::Ask(std::string_view english) {
    kit::Block(Panel(), "Dim", {}, Tone::Backdrop, 0.45f);
    const kit::Entry entry = kit::EntryRow(AddSpeech(Panel(), english, 72), "lblInput", "Your name", "btnOK", "OK");
    lblInput = entry.Input;
    btnOK = entry.Confirm;
    btnOK->Clicked.Connect(*this, &GUITutStepUserName::btnOK_Clicked);
    return *this;
}

void GUITutStepUserName::Show(float delay) {
    GUITutStep::Show(delay);
    // Starts from the current name, so a player who is content with an acceptable one can confirm
    // it straight away.
    lblInput->SetValue(GameManager::Client.name);
}

void GUITutStepUserName::Update() {
    GUITutStep::Update();
    btnOK->Interactable = WidgetChangeName::IsAcceptable(lblInput->Value());
}

void GUITutStepUserName::btnOK_Clicked() {
    // Update sets the button's state once a frame, so the text is tested again at the moment of
    // the click.
    if (!WidgetChangeName::IsAcceptable(lblInput->Value())) return;
    PacketManager::ClientChangeName(lblInput->Value());
    Done();
}

} // namespace redoubt
