/*
 * Builds and updates three tiles of the home screen: the daily reward, the daily challenge and the
 * income. Each Build gets the common face from HomeTile::Build, adds its component to the face's
 * owner and fills the line under the title. UpdateGuiInfo then reads the record and the clock, and
 * switches the first two tiles between a countdown and a ready state. In that state their icon
 * moves, driven by Beckoning.
 */
#include "screens/home/HomeTiles.h"

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "screens/base/WidgetATM.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/GUISectionButton.h"

namespace redoubt {
namespace {

const Anchors kLineBar = Anchors::Fill(0, 7, 0, 7);
const TextLook kCountdown{Type::Tag, Align::Start, Tone::Quiet};

int SecondsUntil(int moment) {
    // Zero or less once the moment has passed, which the tiles take as ready.
    return moment - GameManager::CurrentTimeRough();
}

std::string Countdown(int seconds) {
    // 3725 seconds give 01:02:05. Hours are not wrapped into days, so 90000 seconds give 25:00:00.
    // The callers pass only positive values.
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

} // namespace

HomeTile HomeTile::Build(Widget& parent, std::string name, Anchors edges, std::string_view english,
                         std::string_view icon) {
    Button& face = kit::BlankButton(parent, std::move(name), edges, ButtonKind::Tile);
    kit::Text(face, "Title", Anchors::Fill(62, 34, 12, 6), {Type::Tag}, english);
    const HomeTile tile{face, kit::Picture(face, "Icon", Anchors::At(spot::kLeft, {42, 42}, {12, 0}), icon),
                        kit::Group(face, "Line", Anchors::Fill(62, 10, 16, 34))};
    kit::InReadingOrder(face);
    return tile;
}

void Beckoning::OnDisable() {
    // Without this reset the icon would stay at whatever size and angle it had when the movement
    // stopped.
    SetScale(*this, 1);
    SetTurn(*this, 0);
}

void Beckoning::Update() {
    // Both curves are read at the global time and not from the moment of enabling, so icons that
    // move at once stay in step.
    SetScale(*this, ClosedBoxScaleCurve.At(Time().Now));
    SetTurn(*this, ClosedBoxRotCurve.At(Time().Now));
}

GUIDailyRewardSmall& GUIDailyRewardSmall::Build(Widget& parent, Anchors edges) {
    const HomeTile parts = HomeTile::Build(parent, "btnDailyReward", edges, "Daily reward", "gift closed");
    auto& tile = parts.Face.Owner().Add<GUIDailyRewardSmall>();
    parts.Face.Clicked.Connect(tile, &GUIDailyRewardSmall::btnMain_Clicked);
    tile.icnBox = parts.Icon.Owner().Add<Beckoning>();
    // The countdown and the word for ready share the line. They never overlap, because
    // UpdateGuiInfo empties the one when it shows the other.
    tile.lblRewardTime = kit::Text(parts.Line, "lblRewardTime", {}, kCountdown);
    tile.lblRewardIsReady = kit::Text(parts.Line, "lblRewardIsReady", {}, {Type::Tag}, "Ready");
    tile.NotifDailyReward = GUINotification::Build(parts.Face, "NotifDailyReward");
    return tile;
}

int GUIDailyRewardSmall::Notifications() {
    // The comparison becomes 1 or 0, so the same test serves as a count and as the ready state for
    // the update and the click.
    return SecondsUntil(GameManager::Client.reward_finish) <= 0;
}

void GUIDailyRewardSmall::UpdateGuiInfo() {
    const bool ready = Notifications() > 0;
    SetShown(*lblRewardIsReady, ready);
    SetShown(*NotifDailyReward, ready);
    // Switching the component off also runs OnDisable, which puts the box upright again.
    icnBox->SetEnabled(ready);
    lblRewardTime->Text = ready ? "" : Countdown(SecondsUntil(GameManager::Client.reward_finish));
}

void GUIDailyRewardSmall::Update() {
    lblRewardIsReady->Tint = Lerp(theme::ColorOf(Tone::Money), theme::ColorOf(Tone::Text), WarningCurve.At(Time().Now));
}

void GUIDailyRewardSmall::btnMain_Clicked() {
    // Before the time has come a click does nothing.
    if (Notifications() > 0) GUIManager::ShowPopup(POPUP::DailyRewardPopup);
}

GUIDailyChallenge& GUIDailyChallenge::Build(Widget& parent, Anchors edges) {
    const HomeTile parts = HomeTile::Build(parent, "btnDailyChallenge", edges, "Challenge", "flag");
    auto& tile = parts.Face.Owner().Add<GUIDailyChallenge>();
    parts.Face.Clicked.Connect(tile, &GUIDailyChallenge::btnMain_Clicked);
    tile.icnMain = parts.Icon.Owner().Add<Beckoning>();
    tile.lblChallengeTime = kit::Text(parts.Line, "lblChallengeTime", {}, kCountdown);
    tile.prgChallenge = kit::Bar(parts.Line, "prgChallenge", kLineBar, Tone::Accent);
    return tile;
}

void GUIDailyChallenge::UpdateGuiInfo() {
    const GameClient& client = GameManager::Client;
    const int wait = SecondsUntil(client.challenge_time);
    const bool ChallengeIsReady = wait <= 0;
    SetShown(*prgChallenge, ChallengeIsReady);
    icnMain->SetEnabled(ChallengeIsReady);
    lblChallengeTime->Text = ChallengeIsReady ? "" : Countdown(wait);
    const int goal = CommonDB::DailyChallenges[client.challenge_day].MaxScore;
    // The bar is never set to exactly zero: a score of 0 gives 0.001, and 50 of 200 gives 0.25.
    prgChallenge->SetValue(std::max(Fraction(client.challenge_score, goal), 0.001f));
}

void GUIDailyChallenge::btnMain_Clicked() {
    if (SecondsUntil(GameManager::Client.challenge_time) <= 0) GUIManager::ShowPopup(POPUP::DailyChallengePopup);
}

GUIHomeATM& GUIHomeATM::Build(Widget& parent, Anchors edges) {
    const HomeTile parts = HomeTile::Build(parent, "btnATM", edges, "Income", "vault");
    auto& tile = parts.Face.Owner().Add<GUIHomeATM>();
    // This component is given the section to open, so the tile has no click handler of its own.
    parts.Face.Owner().Add<GUISectionButton>(SECTION::ATM);
    tile.prgCurrentAmount = kit::Bar(parts.Line, "prgCurrentAmount", kLineBar, Tone::Money);
    tile.NotifATM = GUINotification::Build(parts.Face, "NotifATM");
    return tile;
}

void GUIHomeATM::UpdateGuiInfo() {
    GameClient& client = GameManager::Client;
    // The amount is worked out for the present moment, so the bar grows between updates without a
    // change to the tile.
    const int stored = Funcs::ATMCurrentAmount(client, GameManager::CurrentTimeRough());
    prgCurrentAmount->SetRatio(stored, CommonDB::ATM[client.atm_level].Capacity);
    SetShown(*NotifATM, WidgetATM::Notifications() > 0);
}

} // namespace redoubt
