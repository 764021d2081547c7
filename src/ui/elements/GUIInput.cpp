/*
 * Copies a text field into labels: GUIInput passes the value through LangFix at each Changed
 * signal, while ShowUnicode reads the field in every Update.
 */
#include "ui/elements/GUIInput.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"

namespace redoubt {

void GUIInput::OnCreate() {
    Input = Owner().Get<TextInput>();
    Input->Changed.Connect(*this, &GUIInput::ShowText);
}

void GUIInput::ShowText() {
    ShowLable->Text = GUIManager::LangFix(Input->Value());
}

void ShowUnicode::Update() {
    const std::string& typed = Owner().Get<TextInput>()->Value();
    UnicodeLable->Text = typed.empty() ? "Please Enter" : "";
    // Typing "Ab" shows "0041 0062 ", one number for each code point rather than each byte.
    for (const char32_t letter : DecodeUtf8(typed)) UnicodeLable->Text += Format("{0:X4} ", letter);
}

} // namespace redoubt
