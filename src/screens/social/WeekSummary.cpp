/*
 * Lays out the weekly competition's panel once in Build and writes the current values in Refresh.
 * Refresh reads CommonDB and GameManager anew at each call and keeps no state besides the labels,
 * so it can be repeated to move the countdown on. Build must have run before it.
 */
#include "screens/social/WeekSummary.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {

void WeekSummary::Build(Widget& panel) {
    Stack rows(Stack::From::Top, 20, 4);
    const TextLook caption{Type::Caption, Align::Center, Tone::Quiet};
    // Both captions share this band, and Refresh shows at most one of them, according to
    // WeekCompCondition.
    const Anchors condition = rows.Next(24);
    lblWeekCompCond0 = kit::Text(panel, "lblWeekCompCond0", condition, caption, "The week ends in");
    lblWeekCompCond1 = kit::Text(panel, "lblWeekCompCond1", condition, caption, "The next week starts in");
    lblRmainingTime = kit::Text(panel, "lblRmainingTime", rows.Next(32), {Type::Value, Align::Center});
    rows.Skip(8);
    kit::Text(panel, "Score", rows.Next(24), caption, "Your score");
    lblScore = kit::AmountText(panel, "lblScore", rows.Next(48), {Type::Title, Align::Center}, "star").Value;
    rows.Skip(8);

    constexpr std::array kPlaces{"1st place", "2nd place", "3rd place"};
    // kPlaces is indexed by the same counter, so it needs a name for each entry of prizes_.
    // Refresh relies on the order too: index 0 is the first prize.
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        Widget& prize = kit::Group(panel, "Prize", rows.Next(36));
        kit::Text(prize, "Place", Column(0, 2), {Type::Body, Align::Start}, kPlaces[i]);
        prizes_[i] = kit::AmountText(prize, "lblPrize", Column(1, 2), {Type::Value, Align::End}, "gold").Value;
        kit::InReadingOrder(prize);
    }
}

void WeekSummary::Refresh() {
    // Condition 0 counts down to the end of the week, 1 to the start of the next. Another value
    // leaves both captions hidden.
    SetShown(*lblWeekCompCond0, CommonDB::WeekCompCondition == 0);
    SetShown(*lblWeekCompCond1, CommonDB::WeekCompCondition == 1);
    const int left = CommonDB::WeekCompFinishTime - GameManager::CurrentTimeRough();
    lblRmainingTime->Text = GUIManager::TimeToString(left, GameDic::tr(Dic::finished));
    lblScore->Text = Format("{0:N0}", GameManager::Client.weekly_score);
    prizes_[0]->Text = Format("{0:N0}", CommonDB::Week1stPrize);
    prizes_[1]->Text = Format("{0:N0}", CommonDB::Week2ndPrize);
    prizes_[2]->Text = Format("{0:N0}", CommonDB::Week3rdPrize);
}

} // namespace redoubt
