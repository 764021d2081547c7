/*
 * Settles a finished strike and plays its result as a timed show. SetData takes the result from
 * the battle HUD, writes the verdict and the reward targets, and hides the parts that are to
 * appear later. From then on Update hands the seconds since StartTime to Unveil, which reveals and
 * scales the parts, adds the stars and runs the counters. The show is worked out anew from that
 * time in each frame, apart from the counters, which keep their own progress in Shown.
 */
#include "battle/flow/WidgetStrikeEnded.h"

#include "battle/flow/OpponentKind.h"
#include "battle/flow/WidgetAttack.h"
#include "battle/hud/WidgetStrike.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/render/effects/ParticleSystem.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIStars.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// Seconds into the show.
constexpr float delayTitle = 0.25f, delayStars = 0.8f, kStarInterval = 0.28f;
// The three cards appear at 0.8, 1.08 and 1.36 seconds.
constexpr float delayObjectvies = 0.8f, intervalObjectvies = 0.28f;
constexpr float delayEnableReturnToBase = 3;
/// The weekly score still shows this many seconds after the week has ended.
constexpr int kWeekGrace = 10;

// Pairs of time and scale, counted from the moment the title appears: it drops in at 2.2 times its
// size, dips to 0.94 and settles at 1.
const Curve curveTitle{{0, 2.2f}, {0.16f, 0.94f}, {0.28f, 1}};
const Curve curveObjectives{{0, 0.5f}, {0.14f, 1.08f}, {0.24f, 1}};
const AudioClip audTitleVictory{"sting_victory"}, audTitleDefeat{"sting_defeat"}, audFinish{"result_finish"};

/// Shows a part once its time has come. True in that frame only.
bool Reveal(const Widget& part, float age) {
    // A part that is already active counts as revealed, so SetData must hide each part again
    // before a new show. Callers rely on the single true to play a sound once.
    if (age <= 0 || part.Owner().IsActiveSelf()) return false;
    SetShown(part, true);
    return true;
}

} // namespace

void WidgetStrikeEnded::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    WidgetStrike& battle = *GUIManager::Me->StrikeHUD;
    // Without a new result nothing is settled or signalled again, and the page shows the result_
    // it already holds.
    if (battle.TakeResult()) {
        result_ = SettleStrike(battle);
        Settled(result_);
    }
    GameManager::Me->BackgroundMusic->Stop();
    StartTime = Time().RealNow;
    ShowVerdict();
    ShowRewards();

    SetShown(*objButtons, false);
    SetShown(*btnSearchAgain, result_.IsMultiplayer);
    // Beside the search button this one takes the right half; alone it takes the middle half, from
    // 0.25 to 0.75 of the width.
    btnGoHome->Edges = result_.IsMultiplayer ? Column(1, 2) : Anchors{.Left = {0.25f, 0}, .Right = {0.75f, 0}};
    lblAttackCost->SetPrice(Currency::Money, Funcs::AttackCost(GameManager::Client));
}

void WidgetStrikeEnded::ShowVerdict() {
    const bool won = result_.IsVictory();
    SetShown(*Title, false);
    lblTitle->Text = GameDic::tr(won ? Dic::victory : Dic::defeat);
    lblTitle->Tint = theme::ColorOf(won ? Tone::Gold : Tone::Enemy);
    icnLeague->SpriteName = Format("rank {0}", CommonDB::PlayerLeague(GameManager::Client).Category);
    icnLeftWing->SpriteName = icnRightWing->SpriteName = won ? "wing Victory" : "wing Defeat";
    ParticleBack->StartColor = lblTitle->Tint;
    MyAudioSource1->Clip = won ? audTitleVictory : audTitleDefeat;
    Stars->SetStarCount(0);

    const StrikeOutcome& outcome = result_.Outcome;
    // The order matters: entry i must mean the same objective as kObjectives[i], from which card i
    // was built.
    const bool met[] = {outcome.BombDiffused, outcome.SafeBroken, outcome.AllEnemiesKilled()};
    for (std::size_t i = 0; i < objectives_.size(); ++i) {
        SetShown(*objectives_[i].Card, false);
        SetShown(*objectives_[i].Tick, met[i]);
        SetShown(*objectives_[i].Cross, !met[i]);
    }
}

void WidgetStrikeEnded::ShowRewards() {
    // The prize is part of the total, so the upper two rows add up to the third: a total of 1500
    // with a prize of 400 shows 1100 as loot.
    lblMissionLoot.Target = result_.Paid.TotalMoney - result_.LeaguePrize;
    lblLeaguePrize.Target = result_.LeaguePrize;
    lblTotalMoney.Target = result_.Paid.TotalMoney;
    lblTrophyChange.Target = result_.Paid.TrophyChange;
    lblTrophyChange.Text->Tint = theme::ColorOf(result_.Paid.TrophyChange < 0 ? Tone::Enemy : Tone::Gold);
    for (Counter* counter : {&lblMissionLoot, &lblLeaguePrize, &lblTotalMoney, &lblTrophyChange}) counter->Shown = 0;

    // With a finish time of 1000 the score still shows at 1009, but no longer at 1010.
    const bool weekRuns =
        CommonDB::WeekCompCondition == 0 && CommonDB::WeekCompFinishTime > GameManager::CurrentTimeRough() - kWeekGrace;
    SetShown(*weekly_, weekRuns && !OpponentIsMission());
    lblWeekCompScore->Text =
        Format("{0:N0}", result_.IsVictory() ? CommonDB::PlayerLeague(GameManager::Client).WeekCompScorePerWin
                                             : CommonDB::WeekCompMinScorePerAtck);
}

void WidgetStrikeEnded::Update() {
    MenuWidget::Update();
    if (DataWasSet && IsOpen()) Unveil(Time().RealNow - StartTime);
}

void WidgetStrikeEnded::Unveil(float seconds) {
    if (Reveal(*Title, seconds - delayTitle)) MyAudioSource1->Play();
    SetScale(*Title, curveTitle.Evaluate(seconds - delayTitle));
    // Rounding up gives the first star just after 0.8 seconds, the second after 1.08 and the third
    // after 1.36, capped at the stars earned.
    Stars->SetStarCount(std::min(CeilToInt((seconds - delayStars) / kStarInterval), result_.Stars));

    float age = seconds - delayObjectvies;
    for (const ObjectiveCard& objective : objectives_) {
        Reveal(*objective.Card, age);
        SetScale(*objective.Card, curveObjectives.Evaluate(age));
        age -= intervalObjectvies;
    }

    for (Counter* counter : {&lblMissionLoot, &lblLeaguePrize, &lblTotalMoney, &lblTrophyChange})
        Count(*counter, seconds);
    // Has to follow Count, which rewrites the text in each frame; otherwise the plus signs would
    // pile up. A loss gets its minus from the number itself.
    if (lblTrophyChange.Target > 0) lblTrophyChange.Text->Text.insert(0, "+");

    if (!Reveal(*objButtons, seconds - delayEnableReturnToBase)) return;
    MyAudioSource1->PlayOneShot(audFinish);
    ReturnToBaseEffect->SetActive(true);
}

void WidgetStrikeEnded::Count(Counter& counter, float seconds) {
    const auto target = static_cast<float>(counter.Target);
    if (seconds > counter.Delay) {
        // Moves by a share of what is left, so the count starts fast and slows down. At 60 frames
        // a second a rate of 15 covers a quarter of the rest per frame: 0, 250, 437.5 on the way
        // to 1000.
        counter.Shown = Lerp(counter.Shown, target, counter.Rate * Time().RealDelta);
        // The difference is negative when counting down, so a loss of trophies makes no coin
        // sound. A clink that is still playing is not restarted.
        if (target - counter.Shown > counter.Slack && !CoinAudioSource->IsPlaying()) CoinAudioSource->Play();
    }
    // Rounding lets the text reach the target although the value only approaches it: 999.6 reads
    // 1,000.
    counter.Text->Text = Format("{0:N0}", RoundToInt(counter.Shown));
}

void WidgetStrikeEnded::btnGoHome_Clicked() {
    GUIManager::GoToSection(SECTION::LoadMainBase, OpponentIsTutorial() ? "Home" : "AttackInit");
}

void WidgetStrikeEnded::btnPlayAgain_Clicked() {
    if (WidgetAttack::CheckSearch("AttackSearch")) GUIManager::GoToSection(SECTION::LoadMainBase, "AttackSearch");
}

} // namespace redoubt
