/*
 * Runs the screen for arranging the base, together with the inventory panel that it opens and
 * hides. Work runs at two paces: `UpdateGUIInfo` updates the towers and the recruit count each
 * second, while `Update` moves the recruit button and, if the screen is open, rewrites the hint.
 * The hint follows the selected base object, and hiding the screen clears that selection.
 */
#include "screens/base/WidgetEditLayout.h"

#include <algorithm>

#include "battle/base/DefendTower.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "screens/base/WidgetInventory.h"
#include "screens/base/WidgetTowerProperties.h"
#include "screens/base/WidgetTowersShowcase.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"
#include "ui/navigation/GUISectionButton.h"

namespace redoubt {
namespace {

constexpr Vec2 kRecruitSize{230, 76};
// How far the recruit button moves to clear the tower's panel.
constexpr float RecruitDesX = -(WidgetTowerProperties::kWidth + theme::kGap);

} // namespace

int WidgetEditLayout::NotificationsTowers() {
    return static_cast<int>(std::ranges::count_if(GameManager::Client.towers_data, DefendTower::CanUpgrade));
}

void WidgetEditLayout::BuildLayout() {
    HideBottom = RefreshesEachSecond = true;
    Widget& top = kit::TopContainer(*this, theme::kTopBar + 40);
    Sprite& hint = kit::Panel(top, "Hint", Anchors::At(spot::kBottomLeft, {440, 40}, {theme::kMargin, 0}));
    lblHint = kit::Text(hint, "lblHint", Anchors::Fill(14, 2, 14, 2), {Type::Caption, Align::Center});

    Widget& right = kit::RightContainer(*this, kRecruitSize.x + theme::kMargin);
    btnRecruit = kit::TextButton(right, "btnRecruit", Anchors::At(spot::kBottomLeft, kRecruitSize, {0, theme::kMargin}),
                                 ButtonKind::Main, "RECRUIT", "icon:person_add");
    btnRecruit->Owner().Add<GUISectionButton>(SECTION::Defenders);
    NotifRecruit = GUINotification::Build(*btnRecruit, "NotifRecruit");
}

void WidgetEditLayout::Show(float delay, const std::string& serializedData) {
    MenuWidget::Show(delay, serializedData);
    WidgetInventory& inventory = *GUIManager::Me->Inventory;
    // Refreshed first because `IsEmpty` then decides whether the panel opens at all.
    inventory.Refresh();
    if (!inventory.IsEmpty()) inventory.Show(delay, serializedData);
}

void WidgetEditLayout::Hide() {
    MenuWidget::Hide();
    DeselectBaseObjects();
    GUIManager::Me->Inventory->Hide();
}

void WidgetEditLayout::UpdateGUIInfo() {
    DefendTower::UpdateAll();
    NotifRecruit->ShowCount(WidgetTowersShowcase::Notifications());
}

void WidgetEditLayout::Update() {
    MenuWidget::Update();
    MoveRecruitAside();
    SetShown(*btnRecruit, !CommonDB::Towers.empty());
    if (IsOpen()) ShowHint();
}

void WidgetEditLayout::MoveRecruitAside() {
    const WidgetInventory& inventory = *GUIManager::Me->Inventory;
    // The goal is a shift from the button's resting place: x clears the tower's panel and y clears
    // the inventory. It is worked out anew on each call, so the button goes back to rest once both
    // have closed.
    Vec3 goal{GUIManager::Me->wdgTowerProp->IsOpen() ? RecruitDesX : 0, 0, 0};
    const float left = Root().Size().x - theme::kMargin - kRecruitSize.x + goal.x;
    const Vec2 taken = inventory.PanelSize() + theme::kGap;
    // With a root 1280 wide and a margin of 20, for example, `left` is 1030 at rest. An inventory
    // that takes 1020 with its gap reaches 1040, so the button rises by `taken.y`; one that takes
    // 900 leaves it where it is.
    if (inventory.IsOpen() && left < theme::kMargin + taken.x) goal.y = taken.y;
    Object& button = btnRecruit->Owner();
    // Covers a share of the remaining way each time, a sixth for a step of 1/60 second, so the
    // motion slows as it nears the goal.
    button.SetLocalPosition(Lerp(button.LocalPosition(), goal, 10 * Time().RealDelta));
}

void WidgetEditLayout::ShowHint() {
    const std::vector<BaseObject*> objects = AllBaseObjects();
    const auto selected = std::ranges::find_if(objects, &BaseObject::IsSelected);
    // The end check must come first, since there is no object to ask when nothing is selected.
    const bool misplaced = selected != objects.end() && !(*selected)->IsPositionCorrect();
    lblHint->Text = selected == objects.end() ? GameDic::st("Tap a tower, the bomb or the safe to select it")
                    : misplaced               ? GameDic::st("It needs open ground, away from the others")
                                              : GameDic::st("Drag it to move it");
    lblHint->Tint = theme::ColorOf(misplaced ? Tone::Enemy : Tone::Text);
}

} // namespace redoubt
