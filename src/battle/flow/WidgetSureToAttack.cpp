/*
 * Asks a yes-or-no question in a popup whose title and message come from the data. Either answer
 * hides the popup, and a yes also passes the attack on to the opponent base widget.
 */
#include "battle/flow/WidgetSureToAttack.h"

#include "battle/flow/WidgetOpponentBase.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {

void WidgetSureToAttack::BuildLayout() {
    const kit::Dialog dialog = kit::Popup(*this, {640, 340});
    // Popup makes the title label itself; the reference is kept for SetData to write to.
    lblTitle = dialog.Title;
    // The inset of 92 keeps the message clear of the choices: 72 for their band and 20 for the
    // gap.
    Widget& message = kit::Group(dialog.Body, "Message", Anchors::Fill(0, 92, 0, 0));
    kit::Picture(message, "Shield", Anchors::LeftBand(104), "icon guard 1");
    lblContent = kit::Paragraph(message, "lblContent", Anchors::Fill(124, 0, 0, 0), {Type::Body});
    kit::InReadingOrder(message);
    Widget& choices = kit::Group(dialog.Body, "Choices", Anchors::BottomBand(72));
    kit::TextButton(choices, "btnNo", Column(0, 2), ButtonKind::Plain, "Keep my shield")
        .Clicked.Connect(*this, &WidgetSureToAttack::btnNo_Clicked);
    kit::TextButton(choices, "btnYes", Column(1, 2), ButtonKind::Main, "ATTACK")
        .Clicked.Connect(*this, &WidgetSureToAttack::btnYes_Clicked);
}

void WidgetSureToAttack::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    lblTitle->Text = DataText(0);
    lblContent->Text = DataText(1);
}

void WidgetSureToAttack::btnYes_Clicked() {
    // The popup is dismissed first, so it is already on its way out when the attack begins.
    Hide();
    GUIManager::Me->OpponentBase->AttackOpponent(false);
}

} // namespace redoubt
