/*
 * Shows one slot of GameManager::Client.defence_logs as a row with the raider, the raid's outcome,
 * the bots used and the losses. Build creates the widgets once and leaves the row hidden; Fill
 * then shows it if the slot holds a raid and writes its contents. UpdateTimeOnly and UpdateRevenge
 * refresh single parts between fills. The row keeps only its slot number and reads the log through
 * Entry each time, so it follows the logs when they are replaced.
 */
#include "screens/social/GUIMessageLog.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "foundation/Saturate.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// A raid that did more than this percentage beat the defence.
constexpr int kHeldUpTo = 60;
// Whole steps count: 30 percent gives one star, 60 two, and 90 to 100 three. A raid of exactly 60
// therefore shows two stars and still counts as held, while 61 shows two and counts as lost.
constexpr int kPercentPerStar = 30;

Anchors Upper() {
    return Cell(0, 1, 2, 0);
}

Anchors Lower() {
    return Cell(1, 1, 2, 0);
}

} // namespace

GUIMessageLog& GUIMessageLog::Build(Widget& list, Anchors edges, int messageId) {
    Sprite& panel = kit::Panel(list, "Log", edges);
    SetShown(panel, false);
    auto& row = panel.Owner().Add<GUIMessageLog>();
    row.MessageID = messageId;
    row.stripe_ = kit::Block(panel, "Stripe", Anchors::LeftBand(5, 8, 16), Tone::Money);
    row.icnOppRank = kit::Picture(panel, "icnOppRank", Anchors::LeftBand(68, 22, 12), "");

    Stack columns(Stack::From::Right, 12, 16);
    Widget& losses = kit::Group(panel, "Losses", columns.Next(130));
    row.lblMoneyChange =
        kit::AmountText(losses, "lblMoneyChange", Upper(), {Type::Value, Align::Left, Tone::Enemy}, "money").Value;
    row.lblTrophy = kit::AmountText(losses, "lblTrophy", Lower(), {Type::Value, Align::Left}, "trophy").Value;
    Widget& outcome = kit::Group(panel, "Outcome", columns.Next(180));
    row.lblLogMessage = kit::Text(outcome, "lblLogMessage", Upper(), {Type::Tag, Align::Center});
    row.Stars = GUIStars::Build(outcome, "Stars", Anchors::At(spot::kBottom, {108, 34}, {0, 2}));
    Widget& team = kit::Group(panel, "Team", columns.Next(190));
    for (int i = 0; Bot & bot : row.bots_) {
        bot.Icon = kit::Picture(team, "icnBot", Column(i++, 3, 4), "");
        // The rank hangs on the bot's icon, so Fill hides both by hiding the icon.
        bot.Rank = kit::Picture(*bot.Icon, "icnBotRank", Anchors::At(spot::kBottomRight, {28, 28}), "");
    }

    Widget& raider = kit::Group(panel, "Raider", columns.Rest(88));
    row.lblOppName = kit::Text(raider, "lblOppName", Upper(), {Type::Value, Align::Left});
    Widget& detail = kit::Group(raider, "Detail", Lower());
    row.lblOppLevel = kit::Text(detail, "lblOppLevel", Anchors::LeftBand(64), {Type::Tag, Align::Left, Tone::Ally});
    row.lblTime = kit::Text(detail, "lblTime", Anchors::Fill(70, 0, 0, 0), {Type::Caption, Align::Left, Tone::Quiet});

    row.btnRevenge = kit::BlankButton(panel, "btnRevenge", {}, ButtonKind::Bare);
    row.btnRevenge->Clicked.Connect(row, &GUIMessageLog::btnRevenge_Clicked);
    SetShown(*row.btnRevenge, false);
    return row;
}

void GUIMessageLog::Fill() {
    const ClientLog& log = Entry();
    SetShown(*this, !log.AttackerClientID.empty());
    // An empty attacker ID marks an unused slot. The labels keep their old text, which is out of
    // sight with the row.
    if (log.AttackerClientID.empty()) return;

    lblOppName->Text = GUIManager::LangFix(Replace(log.OppName, "\n", " "));
    lblOppLevel->Text = Format(GameDic::st("LV. {0}"), CommonDB::XPtoLevel(log.OppXP));
    icnOppRank->SpriteName = Format("rank {0}", CommonDB::Leagues[CommonDB::TrophyToLeague(log.OppTrophy)].Category);
    lblMoneyChange->Text = Format("{0:N0}", log.MoneyChange);
    // The log's change is shown with its sign turned: 12 reads "-12" and -8 reads "8". Widening
    // comes first because the lowest int has no positive counterpart and negating it would
    // overflow.
    lblTrophy->Text = Format("{0}", -std::int64_t{log.TrophyChange});
    Stars->SetStarCount(log.Percent / kPercentPerStar);
    UpdateTimeOnly();

    const bool lost = log.Percent > kHeldUpTo;
    lblLogMessage->Text = GameDic::tr(lost ? Dic::defend_failed : Dic::defend_success);
    lblLogMessage->Tint = stripe_->Tint = theme::ColorOf(lost ? Tone::Enemy : Tone::Money);

    // The log holds a bot's index + 1, and comes from another player.
    for (int i = 0; const auto& came : {log.FstBot, log.SecBot, log.ThrBot}) {
        const Bot& bot = bots_[i++];
        // An ID of 0 means no bot, and one above the number of known strikers is hidden too. ID 3
        // is shown with the sprite "striker 2".
        SetShown(*bot.Icon, came.ID > 0 && came.ID <= CommonDB::StrikerBots.Count());
        bot.Icon->SpriteName = Format("striker {0}", std::int64_t{came.ID} - 1);
        // Keeps the sprite name within ranks 0 to 6, whatever level the log carries.
        bot.Rank->SpriteName = Format("rank {0}", Clamp<int>(came.Level, 0, 6));
    }
}

void GUIMessageLog::UpdateTimeOnly() {
    // The difference is taken in 64 bits and then brought into int range. The next line raises it
    // to at least 1, so a raid in this very second, or one stamped ahead of the local clock, reads
    // as one second ago.
    const int ago = Saturate(std::int64_t{GameManager::CurrentTimeRough()} - Entry().AttackTime);
    lblTime->Text = Format(GameDic::tr(Dic::attack_time), GUIManager::TimeToString(std::max(ago, 1)));
}

void GUIMessageLog::UpdateRevenge() {
    btnRevenge->Interactable = Entry().Revenged == 1;
}

void GUIMessageLog::btnRevenge_Clicked() {
    btnRevenge->Interactable = false;
}

const ClientLog& GUIMessageLog::Entry() const {
    // Slots count from 1 and the logs from 0, so slot 1 reads entry 0. The logs must hold an entry
    // for each row, even an empty one, since at() rejects an index past the end.
    return GameManager::Client.defence_logs.at(MessageID - 1);
}

} // namespace redoubt
