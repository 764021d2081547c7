/*
 * Lays out the shop as a row of cards and keeps their amounts and the wheel's countdown up to
 * date. BuildLayout stores the labels that change, and UpdateGUIInfo fills them from CommonDB, the
 * player's league and the clock. Clicks lead on to a video, to the wheel or to a question about
 * spending gold. The cards for exchanging gold are matched to CommonDB::ExGold2MoneyItems by
 * position, from the layout to the purchase.
 */
#include "screens/shop/WidgetBuyGold.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/scene/World.h"
#include "screens/rewards/WidgetWheelOfFortune.h"
#include "screens/shop/OfferCard.h"
#include "services/ads/VideoADManager.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

// The two ends of the list: 0 shows the first cards, with the video for gold, and 1 the last, with
// the exchanges.
constexpr float GoldScrollPos = 0, MoneyScrollPos = 1;
constexpr float kCardWidth = 200;

// The curve is read at the player's league, so the prize shown follows the league. A curve value
// of 149.6 there would read "+150".
std::string VideoPrize(DiffData::Role curve) {
    const int league = CommonDB::PlayerLeague(GameManager::Client).UID;
    return Format("+{0:N0}", RoundToInt(CommonDB::Diffs[curve].Evaluate(static_cast<float>(league))));
}

} // namespace

void WidgetBuyGold::BuildLayout() {
    // The countdown on the wheel's card is worked out in UpdateGUIInfo, so it needs regular
    // refreshes to keep moving.
    RefreshesEachSecond = true;
    Widget& body = kit::Popup(*this, {884, 400}, "Shop").Body;
    scrBottom = kit::List(body, "scrBottom", {}, ScrollAxis::Horizontal);
    GUIScrollViewAdditional::Build(body, *scrBottom);
    Stack cards(Stack::From::Left);
    // Each call takes the next 200 of the stack, so the order of the calls is the order of the
    // cards from the left.
    const auto card = [&](std::string name, std::string_view picture) {
        return OfferCard::Build(*scrBottom, std::move(name), cards.Next(kCardWidth), picture);
    };

    const OfferCard gold = card("btnVidGold", "gold pile");
    gold.Face.Clicked.Connect(*this, &WidgetBuyGold::btnVidGold_Clicked);
    gold.AddAction("Watch", "icon:smart_display", "Watch");
    GUIGoldShine::Build(gold.Picture);
    lblVidGoldAmnt = gold.Gives;

    const OfferCard wheel = card("btnSpinWheel", "wheel face");
    wheel.Face.Clicked.Connect(*this, &WidgetBuyGold::btnSpinWheel_Clicked);
    wheel.Gives.Text = GameDic::st("Free spin");
    // No text is passed, as UpdateGUIInfo writes the time left into this label.
    lblSpecPrize = wheel.AddAction("lblSpecPrize", "icon:timer");

    const OfferCard money = card("btnVidMoney", "money");
    money.Face.Clicked.Connect(*this, &WidgetBuyGold::btnVidMoney_Clicked);
    money.AddAction("Watch", "icon:smart_display", "Watch");
    lblVidMoneyAmnt = money.Gives;

    for (int row = 0; const std::string size : {"Small", "Medium", "Large"}) {
        const OfferCard offer = card("btnExGold2Money" + size, Format("money pile {0}", row));
        // The row is captured by value, since the button outlives the loop, and before the next
        // line raises it. The first pass ties the small offer to item 0 and keeps its labels in
        // exchanges_[0].
        offer.Face.Clicked.Connect([this, row] { ExchangeGold2Money(row); });
        exchanges_[row++] = {offer.Gives, offer.AddPrice("lblExGold" + size + "Amount")};
    }
}

void WidgetBuyGold::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Data other than these two names leaves the list where it is.
    if (serializedData == "Gold") scrBottom->SetValue(GoldScrollPos);
    if (serializedData == "Money") scrBottom->SetValue(MoneyScrollPos);
}

void WidgetBuyGold::UpdateGUIInfo() {
    for (int row = 0; const Exchange& exchange : exchanges_) {
        // Needs at least as many items as there are cards, three, in the order small, medium,
        // large.
        const BuyMoneyData& offer = CommonDB::ExGold2MoneyItems[row++];
        exchange.Money->Text = Format("+{0:N0}", offer.MoneyAmount);
        exchange.Gold->SetPrice(Currency::Gold, offer.GoldAmount);
    }
    // The time left is the interval less the time since the last spin. With an interval of 3600
    // and a spin 600 ago, 3000 remains; from the end of the interval on, the result is zero or
    // negative.
    const int elapsed =
        GameManager::CurrentTimeRough() - System<Preferences>().GetInt(WidgetWheelOfFortune::kLastSpinKey);
    lblSpecPrize->Text = GUIManager::TimeToString(CommonDB::SpinWheelInterval - elapsed, GameDic::tr(Dic::ready));
    lblVidGoldAmnt->Text = VideoPrize(DiffData::kVideoGold);
    lblVidMoneyAmnt->Text = VideoPrize(DiffData::kVideoMoney);
}

void WidgetBuyGold::ExchangeGold2Money(int exItemID) {
    const BuyMoneyData& offer = CommonDB::ExGold2MoneyItems[exItemID];
    // Checked while the shop is still open, so a player who is short of gold stays here and is
    // taken to the video that gives some.
    if (!spending::CanAfford(Currency::Gold, offer.GoldAmount)) {
        GUIManager::ShowToast(GameDic::tr(Dic::not_enough_gold));
        scrBottom->SetValue(GoldScrollPos);
        return;
    }
    Hide();
    // No gold is taken here. The name and the row go along with the question, and
    // WidgetSureSpendGold::RunOperation compares that name, so the two texts must stay equal.
    spending::AskForGold(GameDic::tr(Dic::ex_money_title),
                         Format(GameDic::tr(Dic::ex_money_content), offer.MoneyAmount), offer.GoldAmount,
                         "ExGold2Money", exItemID);
}

void WidgetBuyGold::btnSpinWheel_Clicked() {
    Hide();
    GUIManager::ShowPopup(POPUP::SpinWheel);
}

void WidgetBuyGold::btnVidGold_Clicked() {
    // The shop is not hidden for a video, unlike for the wheel.
    VideoADManager::ShowRewardVideo(ADReason::Gold, 0);
}

void WidgetBuyGold::btnVidMoney_Clicked() {
    VideoADManager::ShowRewardVideo(ADReason::Money, 0);
}

} // namespace redoubt
