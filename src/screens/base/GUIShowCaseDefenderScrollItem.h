/*
 * Declares the shop card whose `Build` ties it to a shop and a kind; a click passes its `TowerID`
 * back to that shop.
 */
#pragma once

#include "foundation/record/ClientItems.h"
#include "ui/elements/Badges.h"

namespace redoubt {

class WidgetTowersShowcase;

/// One kind of tower in the shop's row.
class GUIShowCaseDefenderScrollItem : public Component {
public:
    static GUIShowCaseDefenderScrollItem& Build(Widget& list, Anchors edges, WidgetTowersShowcase& shop,
                                                ClientTowerID kind);

    ClientTowerID TowerID = ClientTowerID::None;

    // Reads the shop's selection, so the card needs this again after that changes.
    void UpgadteGUIInfo();
    void btnDefenderScrollItem_Clicked();

private:
    Ref<WidgetTowersShowcase> wdgDefendersShowCase;
    Ref<Sprite> icnMain, icnLock, sprBackHighlight;
    Ref<GUINotifBuy> NotifRecruit;
};

} // namespace redoubt
