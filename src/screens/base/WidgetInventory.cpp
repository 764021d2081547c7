/*
 * Lists the towers in the player's record that lie in the inventory, grouped by kind with a count.
 * BuildLayout makes the panel, the list and the note for an empty strip, so it has to run before
 * the first refresh. Refresh makes the entries once, then refills them from the record; isEmpty_
 * carries its result to PanelSize and to RefreshAndShow.
 */
#include "screens/base/WidgetInventory.h"

#include <algorithm>

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "screens/base/GUIInventoryItem.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

constexpr Vec2 kFullSize{616, 164}, kEmptySize{300, 76};
constexpr float kItemWidth = 112, kItemGap = 8;

int StoredCount(ClientTowerID kind) {
    return static_cast<int>(std::ranges::count_if(GameManager::Client.towers_data, [kind](const ClientTower& tower) {
        return tower.ID == kind && tower.IsInsideInventory();
    }));
}

} // namespace

void WidgetInventory::BuildLayout() {
    Widget& bottom = kit::BottomContainer(*this, kFullSize.y + theme::kMargin);
    Sprite& panel = kit::Panel(bottom, "Panel", {});
    panel_ = panel;
    kit::Text(panel, "Title", Anchors::TopBand(26, 6, 16), {Type::Tag, Align::Start, Tone::Quiet}, "Stored towers");
    Scrolview = kit::List(panel, "Scrolview", Anchors::Fill(12, 12, 12, 36), ScrollAxis::Horizontal);
    emptyNote_ = kit::Text(panel, "Empty", Anchors::Fill(16, 10, 16, 34), {Type::Body}, "All your towers are placed");
}

void WidgetInventory::BuildItems() {
    Stack places(Stack::From::Left, 0, kItemGap);
    for (int i = 0; i < CommonDB::Towers.Count(); ++i)
        InventoryItems.emplace_back(
            GUIInventoryItem::Build(*Scrolview, Format("btnItem{0}", i), places.Next(kItemWidth)));
}

void WidgetInventory::Refresh() {
    if (InventoryItems.empty()) BuildItems();
    // Filled entries are packed to the front, so entries past the last stored kind would otherwise
    // keep what an earlier refresh put there.
    for (const Ref<GUIInventoryItem>& item : InventoryItems) item->Set(ClientTowerID::None, 0);
    std::size_t filled = 0;
    for (std::size_t row = 0; row < InventoryItems.size(); ++row) {
        // Rows count from 0 and kinds from 1. If only kinds 2 and 4 are stored, rows 1 and 3 find
        // them and they go into entries 0 and 1, without gaps.
        const auto kind = static_cast<ClientTowerID>(row + 1);
        if (const int count = StoredCount(kind)) InventoryItems[filled++]->Set(kind, count);
    }
    isEmpty_ = filled == 0;
    // PanelSize reads isEmpty_, so that has to be set first.
    panel_->Edges = Anchors::At(spot::kBottomLeft, PanelSize(), Vec2(theme::kMargin));
    SetShown(*Scrolview, !isEmpty_);
    SetShown(*emptyNote_, isEmpty_);
    Scrolview->ResetPosition();
}

Vec2 WidgetInventory::PanelSize() const {
    return isEmpty_ ? kEmptySize : kFullSize;
}

void WidgetInventory::RefreshAndShow(bool evenIfEmpty) {
    Refresh();
    evenIfEmpty || !IsEmpty() ? Show(0, "") : Hide();
}

} // namespace redoubt
