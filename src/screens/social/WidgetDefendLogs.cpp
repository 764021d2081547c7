/*
 * Lists the raids on the player's base and announces a new one in a popup. PopulateMessages
 * requests the logs; its reply fills the rows and then lets AnnounceNewest decide about the popup.
 * Both widgets read GameManager::Client.defence_logs, whose first entry is taken as the newest.
 * They also share the home screen's NotifMessage, which filling the rows hides and showing the
 * popup brings up.
 */
#include "screens/social/WidgetDefendLogs.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"
#include "screens/home/WidgetHome.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetDefendLogs::BuildLayout() {
    // Keeps UpdateGUIInfo running while the page is open, so that the times since each raid move
    // on.
    RefreshesEachSecond = true;
    Widget& page = kit::Page(*this);
    scrMain = kit::List(page, "scrMain", {});
    Stack rows(Stack::From::Top, 0, 8);
    // Each slot gets its row up front, used or not. Later fills only show or hide rows, and the
    // slot numbers start at 1 as GUIMessageLog expects.
    for (int id = 1; id <= static_cast<int>(GameClient::kLogSlots); ++id)
        DefendMessageLogs.emplace_back(GUIMessageLog::Build(*scrMain, rows.Next(GUIMessageLog::kHeight), id));

    // Despite its name this is a group, so hiding it takes the picture and the text away together.
    lblNoMessage = kit::Group(page, "Empty", Anchors::At(spot::kCenter, {620, 260}));
    kit::Picture(*lblNoMessage, "Picture", Anchors::TopBand(140), "icon guard 1");
    kit::Paragraph(*lblNoMessage, "lblNoMessage", Anchors::BottomBand(100), {Type::Body, Align::Center, Tone::Quiet},
                   "All quiet. Nobody has raided your base yet.");
}

// The rows are filled at every show as well, since a restored account brings other logs.
void WidgetDefendLogs::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    FillRows();
}

void WidgetDefendLogs::UpdateGUIInfo() {
    for (const Ref<GUIMessageLog>& row : DefendMessageLogs) {
        row->UpdateTimeOnly();
        row->UpdateRevenge();
    }
}

void WidgetDefendLogs::PopulateMessages() {
    if (MessagesPopulated) return;
    PacketManager::LoadDefenceLog([this] {
        // Set by the reply and not by the call, so until a reply has come a further call sends
        // another request.
        MessagesPopulated = true;
        FillRows();
        // Comes after FillRows, which hides the notice that the popup's Show puts up.
        AnnounceNewest();
    });
}

void WidgetDefendLogs::FillRows() {
    GUIManager::Me->wdgHome->NotifMessage->Hide();
    bool any = false;
    for (const Ref<GUIMessageLog>& row : DefendMessageLogs) {
        row->Fill();
        // Asks for the row's own flag, which Fill has just set. The list around it may still be
        // hidden from an earlier fill without logs, and that must not count against the row.
        any |= row->Owner().IsActiveSelf();
    }
    SetShown(*lblNoMessage, !any);
    SetShown(*scrMain, any);
    scrMain->ResetPosition();
}

void WidgetDefendLogs::AnnounceNewest() {
    auto& preferences = System<Preferences>();
    const int newest = GameManager::Client.defence_logs.front().AttackTime;
    // A time of 0 stands for an empty slot and is no news. With "500" stored, a newest raid at 500
    // stays quiet and one at 620 is announced.
    const bool isNews = newest != 0 && preferences.GetString("LateDefLogTime") != std::to_string(newest);
    // Stored across runs, and whether or not the popup opens, so the same raid is not news a
    // second time.
    preferences.SetString("LateDefLogTime", std::to_string(newest));
    if (isNews && !GUIManager::CurrentPopup) GUIManager::ShowPopup(POPUP::DefendLogPopup);
}

void WidgetDefendLogPopup::BuildLayout() {
    Widget& body = kit::Popup(*this, {660, 380}, "Your base was raided").Body;
    Sprite& card = kit::Panel(body, "Raider", Anchors::TopBand(104), Surface::Raised);
    icnRank = kit::Picture(card, "icnRank", Anchors::LeftBand(84, 12, 10), "");
    lblAttackerName = kit::Text(card, "lblAttackerName", Anchors::Fill(110, 48, 16, 10), {Type::Heading, Align::Left});
    lblAttackerLevel =
        kit::Text(card, "lblAttackerLevel", Anchors::Fill(110, 14, 16, 58), {Type::Value, Align::Left, Tone::Ally});

    Widget& losses = kit::Group(body, "Losses", Anchors::TopBand(64, 116));
    lblLootMoney =
        kit::AmountText(losses, "lblLootMoney", Column(0, 2), {Type::Heading, Align::Center, Tone::Enemy}, "money")
            .Value;
    lblTrophyChange =
        kit::AmountText(losses, "lblTrophyChange", Column(1, 2), {Type::Heading, Align::Center}, "trophy").Value;
    kit::MainAction(body, "btnOK", "OK").Clicked.Connect(*this, &MenuWidget::Hide);
}

void WidgetDefendLogPopup::Show(float delay, const std::string& serializedData) {
    MenuWidget::Show(delay, serializedData);
    GUIManager::Me->wdgHome->NotifMessage->Show();
    // The contents come from the logs and not from serializedData, so the logs must be loaded
    // before the popup is shown.
    const ClientLog& newest = GameManager::Client.defence_logs.front();
    if (!newest.AttackerClientID.empty()) UpdateAttackerInfo(newest);
    lblLootMoney->Text = Format("{0:N0}", newest.MoneyChange);
    // The sign is turned as in the log's rows, so 12 reads "-12".
    lblTrophyChange->Text = Format("{0}", -std::int64_t{newest.TrophyChange});
}

void WidgetDefendLogPopup::UpdateAttackerInfo(const ClientLog& attacker) {
    lblAttackerName->Text = Replace(GUIManager::LangFix(attacker.OppName), "\n", " ");
    lblAttackerLevel->Text = Format(GameDic::st("LV. {0}"), CommonDB::XPtoLevel(attacker.OppXP));
    icnRank->SpriteName = Format("rank {0}", CommonDB::Leagues[CommonDB::TrophyToLeague(attacker.OppTrophy)].Category);
}

} // namespace redoubt
