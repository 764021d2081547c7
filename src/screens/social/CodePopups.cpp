/*
 * Builds three popups for gift and invite codes and passes what is typed or tapped to
 * PacketManager or AndroidPlugin. The gift announcement leads to a channel or on to
 * POPUP::GiftCode. The two popups with a text field clear it in SetData, run the typed text
 * through CodeIn, send one request and hide without waiting for an answer. BuildLayout has to run
 * before SetData, which writes to the widgets it creates.
 */
#include "screens/social/CodePopups.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "foundation/record/GameClient.h"
#include "game/Account.h"
#include "game/PacketManager.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "services/AndroidPlugin.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

// Brings typed text to one form, so that case, outer blanks and line breaks make no difference:
// "AB", a line break and "C1 " become "abc1". Line breaks are removed separately because Trim
// works on the ends alone.
std::string CodeIn(const TextInput& input) {
    return ToLower(Trim(RemoveCharacters(input.Value(), "\n")));
}

} // namespace

void WidgetGiftCodePopup::BuildLayout() {
    Widget& body = kit::Popup(*this, {680, 370}, "A gift is waiting").Body;
    kit::IllustratedMessage(body, "gift closed", Tone::Gold,
                            "There is a new gift code on our channel. Find it there and turn it into gold.");

    Widget& buttons = kit::Footer(body);
    kit::TextButton(buttons, "btnTelegram", Column(0, 2), ButtonKind::Plain, "Open the channel")
        .Clicked.Connect(*this, &WidgetGiftCodePopup::btnTelegram_Clicked);
    kit::TextButton(buttons, "btnRedeem", Column(1, 2), ButtonKind::Main, "ENTER CODE")
        .Clicked.Connect(*this, &WidgetGiftCodePopup::btnRedeem_Clicked);
}

void WidgetGiftCodePopup::btnTelegram_Clicked() {
    // GiftChannel picks the app, whatever the button's name says. A value other than these two
    // opens nothing.
    if (CommonDB::GiftChannel == "Telegram") AndroidPlugin::ShowTelegramChannel();
    if (CommonDB::GiftChannel == "Instagram") AndroidPlugin::ShowInstagramChannel();
}

void WidgetGiftCodePopup::btnRedeem_Clicked() {
    Hide();
    GUIManager::ShowPopup(POPUP::GiftCode);
}

void WidgetGiftCode::BuildLayout() {
    Widget& body = kit::Popup(*this, {720, 270}, "Gift code").Body;
    kit::Message(body, "We publish gift codes on our channel. Each pays gold once.");
    const kit::Entry entry = kit::EntryRow(body, "lblInput", "Gift code", "btnRedeem", "REDEEM");
    lblInput = entry.Input;
    entry.Confirm.Clicked.Connect(*this, &WidgetGiftCode::btnRedeem_Clicked);
}

void WidgetGiftCode::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // The layout outlives a single show, so a code typed earlier would otherwise still stand in
    // the field.
    lblInput->SetValue("");
}

void WidgetGiftCode::btnRedeem_Clicked() {
    PacketManager::ShopGiftRedeem(CodeIn(*lblInput));
    Hide();
}

void WidgetInviteCode::BuildLayout() {
    Widget& body = kit::Popup(*this, {720, 440}, "Invite a friend").Body;
    Stack rows(Stack::From::Top);
    const TextLook help{Type::Body, Align::Start, Tone::Quiet};
    lblIntro = kit::Paragraph(body, "lblIntro", rows.Next(56), help);
    Widget& mine = kit::Group(body, "Mine", rows.Next(72));
    // The right inset of 212 is the share button's width of 200 plus a gap of 12.
    lblMyCode = kit::Text(kit::Panel(mine, "Code", Anchors::Fill(0, 0, 212, 0), Surface::Raised), "lblMyCode", {},
                          {Type::Title, Align::Center, Tone::Gold});
    kit::TextButton(mine, "btnShare", Anchors::RightBand(200), ButtonKind::Plain, "Share", "icon:share")
        .Clicked.Connect(*this, &WidgetInviteCode::btnInviteFriend_Clicked);
    rows.Skip(20);
    kit::Paragraph(body, "Redeem", rows.Next(56), help, "Were you invited? You can enter one friend's code.");

    const kit::Entry entry = kit::EntryRow(body, "lblInput", "Your friend's code", "btnRedeem", "REDEEM");
    lblInput = entry.Input;
    entry.Confirm.Clicked.Connect(*this, &WidgetInviteCode::btnRedeem_Clicked);
}

void WidgetInviteCode::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    lblIntro->Text =
        Format(GameDic::st("When a friend enters your code, you both get {0} gold."), CommonDB::InviteRedeemGold);
    // Assigned from right to left: the member takes the code first, then the label.
    // btnInviteFriend_Clicked shares the member, so the code sent to a friend is the one on show.
    lblMyCode->Text = InviteCode = Account::InviteCode();
    lblInput->SetValue("");
}

void WidgetInviteCode::btnInviteFriend_Clicked() {
    AndroidPlugin::InviteFriends(Format(GameDic::tr(Dic::inv_content), InviteCode));
}

void WidgetInviteCode::btnRedeem_Clicked() {
    // The friend's code is converted to a client number here, and that number is what the request
    // carries.
    PacketManager::ShopInvRedeem(GameClient::InvID2ClientNo(CodeIn(*lblInput)));
    Hide();
}

} // namespace redoubt
