/*
 * Runs the popups for the daily challenge and the daily reward. The two challenge popups share one
 * card layout: one reads the running challenge from the client record at each refresh, the other
 * shows the text and prize handed to it when it opens. The reward popup leaves its work to a box
 * component, which is closed at each opening and claims the reward when pressed. The claim fills
 * in the amount and kind before they are shown, and the top bar is refreshed last.
 */
#include "screens/rewards/DailyPopups.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/scene/World.h"
#include "screens/home/HomeTiles.h"
#include "ui/GUIManager.h"
#include "ui/elements/Burst.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

constexpr int kRewardInMoney = 0, kRewardInGold = 1;
constexpr Vec2 kChallengeSize{700, 400};

// References to the parts that a popup fills in later. The widgets belong to the popup's tree, so
// the card itself is needed only while the layout is built.
struct ChallengeCard {
    Widget& Picture;
    Label& Description;
    Amount& Prize;
};

// The popup is passed besides its body because the OK button has to hide the popup, not just the
// body.
ChallengeCard BuildChallengeCard(MenuWidget& popup, Widget& body, std::string_view icon, Tone tone) {
    Widget& picture = kit::Group(body, "Picture", Anchors::At(spot::kTopLeft, {190, 190}));
    GUIUpgradeIcon::Build(picture, {}, Tone::Gold);
    kit::Picture(picture, "Icon", Anchors::Fill(40), icon, tone);
    kit::TextButton(body, "btnOK", Anchors::At(spot::kBottomRight, {280, 72}), ButtonKind::Main, "OK")
        .Clicked.Connect(popup, &MenuWidget::Hide);
    const Anchors prize = Anchors::At(spot::kBottomLeft, {190, 72});
    // The text starts at 214, which is the picture's 190 and a gap of 24, and ends 150 above the
    // bottom to leave room for the button, the prize and a progress bar.
    return {picture, kit::Paragraph(body, "lblDescription", Anchors::Fill(214, 150, 0, 0), {Type::Heading}),
            kit::AmountText(body, "lblPrize", prize, {Type::Title, Align::Center, Tone::Gold}, "gold")};
}

} // namespace

void WidgetDailyChallenge::BuildLayout() {
    RefreshesEachSecond = true;
    Widget& body = kit::Popup(*this, kChallengeSize, "Daily challenge").Body;
    const ChallengeCard card = BuildChallengeCard(*this, body, "flag", Tone::Natural);
    lblDescription = card.Description;
    objPrize = card.Prize;
    lblPrize = card.Prize.Value;
    // The bar fills the heights from 106 to 136, between the bottom row, 72 high, and the
    // description, which ends at 150. Its left edge lines up with the description.
    prgScores = kit::Bar(body, "prgScores", {{0, 214}, {0, 106}, {1, 0}, {0, 136}}, Tone::Ally);
    lblScore = kit::Outlined(kit::Text(*prgScores, "lblScore", Column(0, 2, 6), {Type::Value, Align::Right}));
    lblGoal = kit::Outlined(kit::Text(*prgScores, "lblGoal", Column(1, 2, 6), {Type::Value, Align::Left}));
}

void WidgetDailyChallenge::UpdateGUIInfo() {
    const GameClient& client = GameManager::Client;
    const DailyChallenge& task = CommonDB::DailyChallenges[client.challenge_day];
    const bool set = !CommonDB::DailyChallenges.empty();
    lblDescription->Text = set ? task.ChallengeDescription : GameDic::st("The server has set no challenges.");
    lblPrize->Text = Format("{0:N0}", task.GoldPrize);
    SetShown(*objPrize, set);
    // A challenge done in a single step has no progress to show, so its bar stays hidden.
    SetShown(*prgScores, task.MaxScore > 1);
    lblScore->Text = Format("{0:N0}", client.challenge_score);
    lblGoal->Text = Format("/ {0:N0}", task.MaxScore);
    // A score of 30 out of 120 gives 0.25. A score of 0 gives 0.001, so the bar is never set to
    // quite empty.
    prgScores->SetValue(std::max(Fraction(client.challenge_score, task.MaxScore), 0.001f));
}

void WidgetDailyChallengeFinished::BuildLayout() {
    Widget& body = kit::Popup(*this, kChallengeSize, "Challenge complete").Body;
    const ChallengeCard card = BuildChallengeCard(*this, body, "icon:check_circle", Tone::Money);
    lblDescription = card.Description;
    lblPrize = card.Prize.Value;
    tickObject = Burst::Build(card.Picture, "tickObject", Anchors::Fill(-60), Tone::Money, 1.2f);
}

void WidgetDailyChallengeFinished::SetData(const std::string& serializedData) {
    // The base call comes first, since DataText reads from the data it takes in. For "Win 3
    // battles#500", field 0 is the sentence and field 1 is 500, shown just as it came.
    MenuWidget::SetData(serializedData);
    lblDescription->Text = DataText(0);
    lblPrize->Text = DataText(1);
    tickObject->SetActive(true);
    System<Audio>().Play(AudioClip{"reward"});
}

// Adds the component to the parent's own object and builds the box under it. Both states are built
// at once, one over the other, and nothing here chooses between them: Reset has to run before the
// popup is seen.
GUIDailyRewardBig& GUIDailyRewardBig::Build(Widget& parent, MenuWidget& popup) {
    auto& box = parent.Owner().Add<GUIDailyRewardBig>();
    Widget& stage = kit::Group(parent, "Stage", Anchors::At(spot::kTop, {280, 280}, {0, 14}));
    GUIUpgradeIcon::Build(stage, {}, Tone::Gold);
    Button& closed = kit::BlankButton(stage, "btnCloseBox", Anchors::Fill(50), ButtonKind::Bare);
    closed.Clicked.Connect(box, &GUIDailyRewardBig::btnCloseBox_Clicked);
    // The pulse is on the picture inside the button, so the button's own area does not move with
    // it.
    kit::Picture(closed, "Box", {}, "gift closed").Owner().Add<Beckoning>();
    box.ClosedBox = closed;
    box.OpenedBox = kit::Picture(stage, "OpenedBox", Anchors::Fill(50), "gift open");
    box.sparks_ = Burst::Build(stage, "Sparks", Anchors::Fill(-60), Tone::Gold, 1);

    box.lblIntro =
        kit::Text(parent, "lblIntro", Anchors::BottomBand(140), {Type::Heading, Align::Center}, "Open the box!");
    box.lblRewardAmount =
        kit::AmountText(parent, "lblRewardAmount", Anchors::BottomBand(56, 84), {Type::Title, Align::Center}, "gold");
    box.btnOK = kit::MainAction(parent, "btnOK", "OK");
    box.btnOK->Clicked.Connect(popup, &MenuWidget::Hide);
    return box;
}

void GUIDailyRewardBig::Reset() {
    ShowOpened(false);
}

void GUIDailyRewardBig::btnCloseBox_Clicked() {
    int amount = 0, kind = 0;
    PacketManager::ShopDailyReward(amount, kind);
    // This hides the box that was just pressed, so one opening of the popup makes one claim.
    ShowOpened(true);
    lblRewardAmount->Set(amount);
    lblRewardAmount->Icon->SpriteName = kind == kRewardInGold ? "gold" : kind == kRewardInMoney ? "money" : "";
    sparks_->SetActive(true);
    System<Audio>().Play(AudioClip{"reward"});
    // The reward may be money or gold, so both counters are refreshed.
    GUIManager::UpdateGUIMoney();
    GUIManager::UpdateGUIGold();
}

// The closed box with its invitation and the open box with its prize exclude each other. OK
// belongs to the open state, so it appears only after the claim.
void GUIDailyRewardBig::ShowOpened(bool opened) {
    SetShown(*ClosedBox, !opened);
    SetShown(*lblIntro, !opened);
    SetShown(*OpenedBox, opened);
    SetShown(*lblRewardAmount, opened);
    SetShown(*btnOK, opened);
}

void WidgetDailyReward::BuildLayout() {
    GuiRewardBig = GUIDailyRewardBig::Build(kit::Popup(*this, {520, 510}, "Daily reward").Body, *this);
}

void WidgetDailyReward::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // The popup keeps its widgets between openings, so without this it would come back with the
    // last prize still showing.
    GuiRewardBig->Reset();
}

} // namespace redoubt
