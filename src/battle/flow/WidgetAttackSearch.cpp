/*
 * Covers the wait between asking the server for an opponent and seeing the base. SetData resets
 * the page, sets the earliest moment for leaving it and sends the request; after that the page
 * waits for a call to ShowOpponent or ShowFailure. SetFailed switches between the two looks of the
 * page, and LateUpdate reads from the shown group which of them is on. Update moves the soldiers
 * in from the left.
 */
#include "battle/flow/WidgetAttackSearch.h"

#include "battle/flow/MenuMusic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/elements/Decorations.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// How far to the left the two soldiers start, in UI units.
constexpr float initsoldierPos = -520;
// In seconds, counted from the request and not from the answer.
constexpr float kShortestSearch = 1.4f;
constexpr float kDeadRadarAlpha = 0.3f;

// Covers a share of the way that is left to x = 0, so the soldier starts fast and slows down. With
// a share of 0.1 he goes from -520 to -468 and then to -421.2.
void Approach(const Widget& soldier, float share) {
    SetShift(soldier, {Lerp(soldier.Owner().LocalPosition().x, 0, share), 0});
}

} // namespace

void WidgetAttackSearch::BuildLayout() {
    HideBottom = true;
    Widget& page = kit::Page(*this);
    sprSoldier2 = kit::Picture(page, "sprSoldier2", Anchors::At(spot::kBottom, {360, 360}, {-290, 110}), "striker 1");
    sprSoldier2->Tint = theme::ColorOf(Tone::Quiet);
    sprSoldier1 = kit::Picture(page, "sprSoldier1", Anchors::At(spot::kBottom, {420, 420}, {-140, 110}), "striker 0");
    kit::Block(page, "Rule", Anchors::At(spot::kBottom, {928, 2}, {0, 108}), Tone::Outline);
    radar_ = GUIRadarEffect::Build(page, Anchors::At(spot::kBottom, {380, 380}, {270, 150}));

    searching_ = kit::Text(page, "lblSearching", Anchors::BottomBand(64, 24), {Type::Heading, Align::Center},
                           "Searching for a target...");
    failed_ = kit::Group(page, "Failed", Anchors::At(spot::kBottom, {928, 72}, {0, 18}));
    kit::Paragraph(*failed_, "lblFailed", Anchors::Fill(0, 0, 340, 0), {Type::Value, Align::Start, Tone::Enemy},
                   "The search failed: the server did not answer. Its cost is given back.");
    kit::TextButton(*failed_, "btnBackToMap", Anchors::RightBand(320), ButtonKind::Main, "BACK TO THE MAP")
        .Clicked.Connect(btnBackToMap_Clicked);
}

void WidgetAttackSearch::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    GUIManager::UpdateGUITrophy(true);
    GUIManager::UpdateGUIXP(true);
    // The page is used again for each search, so the look of an earlier failure and the places of
    // the soldiers are undone first.
    SetFailed(false);
    SetShift(*sprSoldier1, {initsoldierPos, 0});
    SetShift(*sprSoldier2, {initsoldierPos, 0});

    const GameManager& manager = *GameManager::Me;
    const bool isTutorial = manager.TutorialIsRunning();
    // The tutorial's next step follows the answer at once, and speaks of the preview.
    searchedUntil_ = Time().Now + (isTutorial ? 0 : kShortestSearch);
    // Sent last, because ShowOpponent compares the clock with searchedUntil_, which must belong to
    // this search by the time an answer comes.
    PacketManager::MissionSearch4Opp(isTutorial ? ATTACK_MODE::Tutorial : manager.AttackWhome);
}

void WidgetAttackSearch::ShowOpponent() {
    // With the shortest search at 1.4, an answer after 0.5 seconds is held back for another 0.9,
    // and one after 2 seconds opens the preview at once.
    if (Time().Now >= searchedUntil_) return GUIManager::GoToSection(SECTION::OppBase);
    CallAfter(searchedUntil_ - Time().Now, [this] {
        // Asked again when the delay has run out, as the page may have been closed in the
        // meantime.
        if (IsOpen()) GUIManager::GoToSection(SECTION::OppBase);
    });
}

void WidgetAttackSearch::ShowFailure() {
    SetFailed(true);
}

void WidgetAttackSearch::SetFailed(bool failed) {
    SetShown(*searching_, !failed);
    SetShown(*failed_, failed);
    radar_->SetEnabled(!failed);
    // Set in both directions, or a radar dimmed by a failure would stay dim in the next search.
    radar_->Owner().Get<Widget>()->Alpha = failed ? kDeadRadarAlpha : 1;
}

void WidgetAttackSearch::btnBackToMap_Clicked() {
    GUIManager::GoToSection(SECTION::AttackInit);
}

void WidgetAttackSearch::Update() {
    MenuWidget::Update();
    Approach(*sprSoldier1, 5 * Time().Delta);
    // The smaller rate lets the second soldier trail behind the first, though both start equally
    // far out.
    Approach(*sprSoldier2, 3.5f * Time().Delta);
    if (IsOpen()) FadeMenuMusic(false, Time().Delta);
}

// Late, or the same press would also be taken as a step back from the map.
void WidgetAttackSearch::LateUpdate() {
    if (IsOpen() && failed_->Owner().IsActive() && System<Input>().ButtonDown(NamedButton::Pause))
        btnBackToMap_Clicked();
}

} // namespace redoubt
