/*
 * Shows the code of this account, and asks for another account to be restored from a typed code.
 * SetData refreshes both fields when the popup gets its data, and btnRecover_Clicked checks the
 * input before a packet goes out. A code that fails the check ends in a toast, and the popup stays
 * open for another try.
 */
#include "screens/settings/WidgetSaveRestore.h"

#include "foundation/GameDic.h"
#include "foundation/record/GameClient.h"
#include "game/Account.h"
#include "game/PacketManager.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetSaveRestore::BuildLayout() {
    Widget& body = kit::Popup(*this, {720, 440}, "Save or restore your account").Body;
    Stack rows(Stack::From::Top);
    const TextLook help{Type::Body, Align::Start, Tone::Quiet};
    kit::Paragraph(body, "Save", rows.Next(56), help,
                   "Note this code down and keep it secret. It brings your base to another device.");
    lblUserIDSave = kit::Text(kit::Panel(body, "Code", rows.Next(72), Surface::Raised), "lblUserIDSave", {},
                              {Type::Title, Align::Center, Tone::Gold});
    rows.Skip(20);
    kit::Paragraph(body, "Restore", rows.Next(56), help, "Restoring replaces the base on this device.");

    const kit::Entry entry = kit::EntryRow(body, "lblUserIDRestore", "A code you saved", "btnRecover", "RESTORE");
    lblUserIDRestore = entry.Input;
    entry.Confirm.Clicked.Connect(*this, &WidgetSaveRestore::btnRecover_Clicked);
}

void WidgetSaveRestore::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    lblUserIDSave->Text = Account::MainUsername();
    // Clears a code left from an earlier opening, so that RESTORE does not act on old input.
    lblUserIDRestore->SetValue("");
}

void WidgetSaveRestore::btnRecover_Clicked() {
    // Typing " AB12-345 " gives the parts "AB12" and "345". The first is lowered to "ab12" before
    // the lookup, so capitals do not matter, and the second is read as the number 345.
    const auto parts = Split(Trim(lblUserIDRestore->Value()), '-');
    const int number = GameClient::InvID2ClientNo(ToLower(parts[0]));
    const auto password = parts.size() > 1 ? TryParseInt(parts[1]) : std::nullopt;
    // A code without a dash has no second part, so there is no password and the toast appears. The
    // test asks whether a number was read at all, so a password of 0 gets through.
    if (number == -1 || !password) return GUIManager::ShowToast(GameDic::tr(Dic::restore_incorrect_id));
    PacketManager::ClientRestore(number, *password);
}

} // namespace redoubt
