/*
 * Builds the result page that the rest of WidgetStrikeEnded fills and animates. BuildLayout sets
 * up the sound sources, the backdrop and a page of fixed size, and then adds title, objectives,
 * rewards and buttons from top to bottom. The builders keep references to the widgets that change
 * later and give the counters their timing; texts, sprites and visibility that depend on the
 * result are left to SetData.
 */
#include "battle/flow/Objectives.h"
#include "battle/flow/WidgetStrikeEnded.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/widgets/ParticleView.h"
#include "ui/elements/Burst.h"
#include "ui/elements/GUIStars.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// The height is shared out by hand. Counted from the bottom, the buttons take 4 to 76, the rewards
// 92 to 252, the objectives 264 to 388, the stars 404 to 480 and the title 484 to 688. Changing
// one band means checking its neighbours.
constexpr Vec2 kPageSize{800, 688};
// Seconds into the show.
constexpr float delayMissionLoot = 1.6f, delayLeaguePrize = 1.9f, delayTotalMoney = 2.2f, delayTrophy = 2.2f;
// Shares of the remaining way per second: at 60 frames a second money covers a quarter of the rest
// in each frame, trophies a twelfth.
constexpr float kMoneyRate = 15, kTrophyRate = 5;
// Money falls silent for its last 10 coins, as the slow end of the count would otherwise clink on;
// trophies, being far smaller numbers, stop at 1.
constexpr float kMoneySlack = 10, kTrophySlack = 1;

// Returns just the label of the number, which is the part that a Counter rewrites.
Label& AddSum(Widget& panel, Anchors edges, std::string name, std::string_view english, Type size, Tone ink) {
    Widget& row = kit::Group(panel, "Sum", edges);
    kit::Text(row, "Caption", Column(0, 2), {Type::Body, Align::Start, Tone::Quiet}, english);
    Amount& sum = kit::AmountText(row, std::move(name), Column(1, 2), {size, Align::End, ink}, "money");
    kit::InReadingOrder(row);
    return *sum.Value;
}

} // namespace

void WidgetStrikeEnded::BuildLayout() {
    HideBottom = true;
    // Two sources, because the coin ticks run while the title's sting may still sound. This one
    // gets its clip from ShowVerdict; the other keeps its own.
    MyAudioSource1 = Owner().Add<AudioSource>();
    CoinAudioSource = Owner().Add<AudioSource>(AudioClip{"coin_tick"});

    Widget& main = kit::MainContainer(*this);
    kit::Block(main, "sprBackBegin", {}, Tone::Backdrop, 0.78f).Touchable = true;
    Widget& page = kit::Group(main, "Page", Anchors::At(spot::kCenter, kPageSize));
    BuildTitle(page);
    BuildObjectives(kit::Group(page, "Objectives", Anchors::BottomBand(124, 264)));
    BuildRewards(kit::Group(page, "Rewards", Anchors::BottomBand(160, 92)));
    BuildButtons(page);
}

void WidgetStrikeEnded::BuildTitle(Widget& page) {
    Title = kit::Group(page, "Title", Anchors::TopBand(204));
    Widget& crest = kit::Group(*Title, "Crest", Anchors::At(spot::kTop, {132, 132}, {0, -4}));
    auto& sparks = kit::Add<ParticleView>(crest, "ParticleBack");
    sparks.UnitsPerMetre = 260;
    ParticleBack = sparks.Owner().Add<ParticleSystem>("glitter");
    ParticleBack->OnCanvas = true;
    // ShowVerdict gives both wings the same sprite, so the left one is mirrored.
    icnLeftWing = kit::Picture(crest, "icnLeftWing", Anchors::At(spot::kLeft, {220, 120}, {-206, 0}), "");
    icnLeftWing->FlipX = true;
    icnRightWing = kit::Picture(crest, "icnRightWing", Anchors::At(spot::kRight, {220, 120}, {206, 0}), "");
    icnLeague = kit::Picture(crest, "icnLeague", {}, "");
    lblTitle = kit::Outlined(kit::Text(*Title, "lblTitle", Anchors::BottomBand(68), {Type::Title, Align::Center}));
    lblTitle->FontSize = 56;
    Stars = GUIStars::Build(page, "Stars", Anchors::At(spot::kTop, {240, 76}, {0, -208}));
    Stars->Celebrate();
}

void WidgetStrikeEnded::BuildObjectives(Widget& row) {
    // Names, icons and captions are taken from kObjectives by the same index, which ties card i to
    // entry i of the results in ShowVerdict.
    for (int i = 0; i < std::ssize(objectives_); ++i) {
        Sprite& card = kit::Panel(row, kObjectives[i].Name, Column(i, 3));
        kit::Picture(card, "Icon", Anchors::At(spot::kTop, {64, 64}, {0, -14}), kObjectives[i].Icon);
        kit::Text(card, "Caption", Anchors::BottomBand(28, 12, 12), {Type::Tag, Align::Center}, kObjectives[i].English);
        // Tick and cross lie in the same corner, since ShowVerdict shows one and hides the other.
        const Anchors corner = Anchors::At(spot::kTopRight, {40, 40}, {-12, -12});
        objectives_[i] = {card, kit::Picture(card, "Tick", corner, "icon:check_circle", Tone::Money),
                          kit::Picture(card, "Cross", corner, "icon:cancel", Tone::Enemy)};
    }
}

void WidgetStrikeEnded::BuildRewards(Widget& row) {
    // Ends where the second of three columns ends, so the money panel is two columns wide and the
    // trophies take the third.
    Sprite& money = kit::Panel(row, "Money", {.Right = Column(1, 3).Right});
    Widget& sums = kit::Group(money, "Sums", Anchors::Fill(24, 14, 24, 16));
    // Rows of 30, 30, 2 and 48 with three gaps of 6 need 128 of the 130 units that the insets of
    // 14 and 16 leave in a band of 160. There is no room for another row.
    Stack rows(Stack::From::Top, 0, 6);
    // The values follow the order of Counter's fields: text, delay, rate and slack. Shown and
    // Target stay zero until ShowRewards sets them.
    lblMissionLoot = {AddSum(sums, rows.Next(30), "lblMissionLoot", "Loot and bounties", Type::Value, Tone::Text),
                      delayMissionLoot, kMoneyRate, kMoneySlack};
    lblLeaguePrize = {AddSum(sums, rows.Next(30), "lblLeaguePrize", "League prize", Type::Value, Tone::Text),
                      delayLeaguePrize, kMoneyRate, kMoneySlack};
    kit::Block(sums, "Rule", rows.Next(2), Tone::Outline);
    lblTotalMoney = {AddSum(sums, rows.Next(48), "lblTotalMoney", "Total", Type::Title, Tone::Money), delayTotalMoney,
                     kMoneyRate, kMoneySlack};

    Sprite& trophies = kit::Panel(row, "Trophies", Column(2, 3));
    kit::Text(trophies, "Caption", Anchors::TopBand(30, 16, 12), {Type::Body, Align::Center, Tone::Quiet}, "Trophies");
    lblTrophyChange = {kit::AmountText(trophies, "lblTrophyChange", Anchors::TopBand(52, 52, 12),
                                       {Type::Title, Align::Center}, "trophy")
                           .Value,
                       delayTrophy, kTrophyRate, kTrophySlack};
    // Lies at the foot of the trophies panel, so hiding it when no weekly score counts moves
    // nothing else.
    weekly_ = kit::Group(trophies, "Weekly", Anchors::BottomBand(28, 16, 24));
    kit::Text(*weekly_, "Caption", Anchors::Fill(0, 0, 64, 0), {Type::Caption, Align::Start, Tone::Quiet},
              "Weekly score");
    lblWeekCompScore =
        kit::Text(*weekly_, "lblWeekCompScore", Anchors::RightBand(60), {Type::Value, Align::End, Tone::Ally});
    kit::InReadingOrder(*weekly_);
}

void WidgetStrikeEnded::BuildButtons(Widget& page) {
    // Both buttons sit in one group, so that SetData can hide them and Unveil can reveal them
    // together.
    objButtons = kit::Group(page, "objButtons", Anchors::At(spot::kBottom, {640, 72}, {0, 4}));
    btnSearchAgain = kit::BlankButton(*objButtons, "btnSearchAgain", Column(0, 2), ButtonKind::Plain);
    btnSearchAgain->Clicked.Connect(*this, &WidgetStrikeEnded::btnPlayAgain_Clicked);
    kit::Text(*btnSearchAgain, "Caption", Anchors::Fill(24, 8, 120, 8), {Type::Value, Align::Start}, "Next target");
    lblAttackCost = kit::AmountText(*btnSearchAgain, "lblAttackCost", Anchors::Fill(196, 20, 24, 20),
                                    {Type::Value, Align::End}, "money");
    kit::InReadingOrder(*btnSearchAgain);
    // The place beside the search button; SetData sets the edges again for each result, as the
    // other button may be hidden.
    btnGoHome = kit::TextButton(*objButtons, "btnGoHome", Column(1, 2), ButtonKind::Main, "RETURN TO BASE");
    btnGoHome->Clicked.Connect(*this, &WidgetStrikeEnded::btnGoHome_Clicked);
    // Kept so that Unveil can switch the burst on in the frame in which the buttons appear.
    ReturnToBaseEffect =
        Burst::Build(*btnGoHome, "ReturnToBaseEffect", Anchors::Around(spot::kCenter, {320, 320}), Tone::Accent);
}

} // namespace redoubt
