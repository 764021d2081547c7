/*
 * Shows a short card with the target's name and the objectives before a strike. SetData restarts
 * the clock, plays the start sound and decides whether the card moves on by itself; Update then
 * watches the clock and opens the strike section once.
 */
#include "battle/flow/WidgetStrikeBegin.h"

#include "battle/flow/Objectives.h"
#include "battle/hud/WidgetStrike.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kSecondsShown = 1;

} // namespace

// Static, so a caller needs no instance of this widget; the battle HUD does the work.
void WidgetStrikeBegin::FinishSooner() {
    GUIManager::Me->StrikeHUD->PrepareToFinishBattle();
}

void WidgetStrikeBegin::BuildLayout() {
    HideBottom = true;
    Widget& main = kit::MainContainer(*this);
    Sprite& band = kit::Block(main, "sprBackBegin", {.Bottom = {0.5f, -110}, .Top = {0.5f, 130}}, Tone::Backdrop, 0.8f);
    kit::Block(band, "Rule", Anchors::TopBand(2), Tone::Accent);
    kit::Block(band, "Rule", Anchors::BottomBand(2), Tone::Accent);
    lblTarget = kit::Text(band, "lblTarget", Anchors::TopBand(56, 20, 24), {Type::Title, Align::Center});
    Widget& row = kit::Group(band, "Objectives", Anchors::At(spot::kBottom, {780, 124}, {0, 22}));
    int column = 0;
    for (const Objective& objective : kObjectives) {
        Widget& cell = kit::Group(row, objective.Name, Column(column++, std::size(kObjectives)));
        kit::Picture(cell, "Icon", Anchors::TopBand(80), objective.Icon);
        kit::Text(cell, "Caption", Anchors::BottomBand(32), {Type::Value, Align::Center}, objective.English);
    }
}

void WidgetStrikeBegin::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    Timer = Time().RealNow;
    // Only "AttackOpp" arms the timer. With other data Finished starts out true and Update never
    // leaves the card.
    Finished = DataText(0) != "AttackOpp";
    lblTarget->Text = CommonDB::Region(GameManager::Opponent.region_id).LevelName;
    System<Audio>().Play(AudioClip{"strike_start"});
}

void WidgetStrikeBegin::Update() {
    MenuWidget::Update();
    // Time alone is not enough: a card that takes longer than a second to appear waits until it is
    // fully shown.
    if (Finished || Time().RealNow - Timer <= kSecondsShown || !IsFullyShown()) return;
    // Set before the change of section, so that later frames of this card do not ask for it again.
    Finished = true;
    GUIManager::GoToSection(SECTION::Strike);
}

} // namespace redoubt
