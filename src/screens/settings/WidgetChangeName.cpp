/*
 * Runs the popup in which a player types a name, and sends the name once it is confirmed.
 * BuildLayout has to come first, because SetData and Update use the input and the button it
 * creates. IsAcceptable is asked at each update for the button's state and once more on the click.
 */
#include "screens/settings/WidgetChangeName.h"

#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {

bool WidgetChangeName::IsAcceptable(const std::string& typed) {
    constexpr int kLongestName = 20;
    // Emptiness is judged after Unmark and trimming, length on what LangFix returns. Three spaces
    // are refused; a result of 20 characters passes and one of 21 does not. A letter of two bytes
    // counts once.
    return !TrimView(GUIManager::Unmark(typed)).empty() && Utf8Length(GUIManager::LangFix(typed)) <= kLongestName;
}

void WidgetChangeName::BuildLayout() {
    Widget& body = kit::Popup(*this, {720, 270}, "Change your name").Body;
    kit::Message(body, "Other players see this name. It can have up to 20 characters.");
    const kit::Entry entry = kit::EntryRow(body, "lblInput", "Your name", "btnOK", "OK");
    lblInput = entry.Input;
    btnOK = entry.Confirm;
    btnOK->Clicked.Connect(*this, &WidgetChangeName::btnOK_Clicked);
}

void WidgetChangeName::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Puts the current name back at each opening, over anything typed on an earlier visit.
    lblInput->SetValue(GameManager::Client.name);
}

void WidgetChangeName::Update() {
    MenuWidget::Update();
    btnOK->Interactable = IsAcceptable(lblInput->Value());
}

void WidgetChangeName::btnOK_Clicked() {
    if (!IsAcceptable(lblInput->Value())) return; // The enter key can come in the same frame as the last letter.
    PacketManager::ClientChangeName(lblInput->Value());
    Hide();
}

} // namespace redoubt
