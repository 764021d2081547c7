#pragma once

#include <vector>

#include "platform/widgets/ScrollView.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class GUIInventoryItem;

/// The strip of towers that are stored instead of placed, one entry for each kind.
class WidgetInventory : public MenuWidget {
public:
    void BuildLayout() override;

    /// Fills the entries from the record.
    void Refresh();
    /// The same, and then it shows exactly if it holds a tower or `evenIfEmpty`.
    void RefreshAndShow(bool evenIfEmpty = false);
    bool IsEmpty() const { return isEmpty_; }
    /// In UI units; it is small while it is empty.
    Vec2 PanelSize() const;

private:
    void BuildItems();

    Ref<ScrollView> Scrolview;
    Ref<Widget> panel_, emptyNote_;
    /// Made at the first refresh, when the tables say how many kinds there are.
    std::vector<Ref<GUIInventoryItem>> InventoryItems;
    bool isEmpty_ = true;
};

} // namespace redoubt
