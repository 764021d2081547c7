/*
 * Builds a shop card for a tower kind and refreshes its fade, lock, highlight and recruit badge.
 * Lock and recruit state come from static checks by kind, while the highlight needs the shop
 * instance, which holds the selection in `CurrentTowerID`.
 */
#include "screens/base/GUIShowCaseDefenderScrollItem.h"

#include "foundation/CommonDB.h"
#include "platform/core/Format.h"
#include "screens/base/WidgetTowersShowcase.h"
#include "ui/kit/Kit.h"

namespace redoubt {

GUIShowCaseDefenderScrollItem& GUIShowCaseDefenderScrollItem::Build(Widget& list, Anchors edges,
                                                                    WidgetTowersShowcase& shop, ClientTowerID kind) {
    const TowerData& row = CommonDB::Tower(kind);
    // The object name carries the row's `UID`, as does the sprite name below: a `UID` of 4 gives
    // `btnDefender4` and `showcase defender 4`.
    Button& card = kit::BlankButton(list, Format("btnDefender{0}", row.UID), edges, ButtonKind::Tile);
    auto& item = card.Owner().Add<GUIShowCaseDefenderScrollItem>();
    item.wdgDefendersShowCase = shop;
    item.TowerID = kind;
    item.icnMain = kit::Picture(card, "icnMain", Anchors::Fill(6, 36, 6, 6), Format("showcase defender {0}", row.UID));
    item.icnLock = kit::Picture(card, "icnLock", Anchors::Around(spot::kCenter, Vec2(40), {0, 14}), "icon:lock");
    kit::Text(card, "lblName", Anchors::BottomBand(28, 6, 10), {Type::Value, Align::Center}).Text = row.Name;
    item.sprBackHighlight = kit::Panel(card, "sprBackHighlight", {}, Surface::Selection);
    item.NotifRecruit = GUINotifBuy::Build(card, "NotifRecruit");
    SetShift(*item.NotifRecruit, Vec2(-18));
    card.Clicked.Connect(item, &GUIShowCaseDefenderScrollItem::btnDefenderScrollItem_Clicked);
    return item;
}

// The highlight does not depend on the lock: the card of a locked tower can be selected too, with
// its picture at 0.3 alpha.
void GUIShowCaseDefenderScrollItem::UpgadteGUIInfo() {
    const bool locked = WidgetTowersShowcase::IsLocked(TowerID);
    icnMain->Alpha = locked ? 0.3f : 1;
    SetShown(*icnLock, locked);
    SetShown(*sprBackHighlight, wdgDefendersShowCase->CurrentTowerID == TowerID);
    SetShown(*NotifRecruit, WidgetTowersShowcase::CanRecruit(TowerID));
}

void GUIShowCaseDefenderScrollItem::btnDefenderScrollItem_Clicked() {
    wdgDefendersShowCase->Select(TowerID);
}

} // namespace redoubt
