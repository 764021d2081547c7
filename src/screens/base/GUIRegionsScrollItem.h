#pragma once

#include "ui/elements/Badges.h"
#include "ui/elements/Decorations.h"

namespace redoubt {

class WidgetRegions;

/// One region in the regions screen's row: locked, being discovered, ready or home.
class GUIRegionsScrollItem : public Component {
public:
    static GUIRegionsScrollItem& Build(Widget& list, Anchors edges, WidgetRegions& screen, int regionID);

    void UpdateGUIInfo();
    void btnRegionScrollItem_Clicked();

private:
    Ref<WidgetRegions> wdgRegions;
    /// Its picture, which is faded unless it is selected.
    Ref<Widget> wdgButton;
    Ref<Sprite> icnLock, icnHome, selection_;
    Ref<GUIUpgradeBotEffect> effUpgrade;
    Ref<GUINotification> NotifDescover;
    /// Counts from 0.
    int RegionID = 0;
};

} // namespace redoubt
