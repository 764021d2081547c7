/*
 * Fills an inventory cell and turns touches on it into a tower on the field. A tap goes straight
 * to `TakeOut`; a drag passes `OnPress`, which records the start, and then `OnDrag`, which waits
 * for enough rise before calling the same `TakeOut`. Both ways look the slot up afresh through
 * `TowerNo`, so the cell stores a kind and no slot. The edit layout kind replaces both touch
 * handlers and moves its own widget instead.
 */
#include "screens/base/GUIInventoryItem.h"

#include "battle/base/DefendTower.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"
#include "screens/base/TowerStats.h"
#include "screens/base/WidgetInventory.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIFreeTouch.h"

namespace redoubt {
namespace {

/// The share of the screen's height that a drag must rise by.
constexpr float kPullOut = 0.1f;
/// Square pixels; a smaller step is a resting finger.
constexpr float kLeastStep = 0.01f;

} // namespace

void GUIInventoryItem::BuildLayout(Button& button) {
    btnItem = button;
    icnTower = kit::Picture(button, "icnTower", Anchors::Fill(4, 26, 4, 4), "");
    lblTitle = kit::Text(button, "lblTitle", Anchors::BottomBand(22, 4, 6), {Type::Tag, Align::Center});
    lblCount =
        kit::Outlined(kit::Text(button, "lblCount", Anchors::TopBand(22, 4, 6), {Type::Tag, Align::Right, Tone::Gold}));
    button.Clicked.Connect(*this, &GUIInventoryItem::btnItem_Clicked);
    // Both handlers are virtual, so a derived kind's overrides get these events through the base
    // class pointers.
    button.Pressed.Connect(*this, &GUIInventoryItem::OnPress);
    button.Dragged.Connect(*this, &GUIInventoryItem::OnDrag);
}

void GUIInventoryItem::Set(ClientTowerID towerID, int towerCount) {
    TowerID = towerID;
    const bool filled = towerID != ClientTowerID::None;
    btnItem->Interactable = filled;
    icnTower->SpriteName = filled ? TowerPicture(towerID) : "";
    lblTitle->Text = filled ? CommonDB::Tower(towerID).Name : "";
    lblCount->Text = towerCount != 0 ? Format("X{0}", towerCount) : "";
}

int GUIInventoryItem::TowerNo() const {
    for (int slot = 0; slot < GameClient::kTowerSlots; ++slot) {
        const ClientTower& tower = GameManager::Client.towers_data[slot];
        if (tower.ID == TowerID && TowerID != ClientTowerID::None && tower.IsInsideInventory()) return slot;
    }
    return -1;
}

DefendTower* GUIInventoryItem::TakeOut() {
    const int slot = TowerNo();
    if (slot < 0) return nullptr;
    // The slot indexes `towers_data` and `DefendTowers` alike, so the two must stay in the same
    // order.
    DefendTower& tower = *GameManager::DefendTowers[slot];
    tower.MoveOutOfInventory();
    GUIManager::Me->Inventory->Refresh();
    return &tower;
}

void GUIInventoryItem::OnPress(bool pressed, const Touch& touch) {
    IsPressed = pressed;
    InitPos = touch.Position;
    if (pressed) GUIManager::Me->FreeTouch->DoPressEvent(false);
}

void GUIInventoryItem::OnDrag(const Touch& touch) {
    // On a screen 1080 pixels high the finger must be more than 108 pixels above `InitPos`.
    if (!IsPressed || touch.Position.y - InitPos.y <= kPullOut * static_cast<float>(System<Screen>().Height())) return;
    // Cleared before the take-out so that further drag events of this press cannot take a second
    // tower.
    IsPressed = false;
    DefendTower* tower = TakeOut();
    if (!tower) return;
    tower->IsMoving = true;
    System<Widgets>().CancelTouch(touch.FingerId);
    GUIManager::Me->FreeTouch->DoPressEvent(true);
}

void GUIInventoryItemEditLay::OnPress(bool pressed, const Touch& touch) {
    FingerID = pressed ? touch.FingerId : -1;
    IsMoving = false;
}

void GUIInventoryItemEditLay::OnDrag(const Touch& touch) {
    if (touch.FingerId != FingerID) return;
    // The test is on the squared length of one step: 0.2 pixels gives 0.04 and starts the move,
    // 0.05 gives 0.0025 and does not. Once set, the flag holds until the next press or release, so
    // slower steps then count too.
    IsMoving = IsMoving || glm::dot(touch.Delta, touch.Delta) > kLeastStep;
    Widget& box = *Owner().Get<Widget>();
    if (IsMoving) box.MoveToScreen(box.SpotToScreen(box.Pivot) + touch.Delta);
}

} // namespace redoubt
