/*
 * Puts weapons into the showcase: it supplies their cards, and takes both the model and the
 * statistics from the weapon that is current.
 */
#include "screens/armoury/showcase/WidgetWeaponShowcase.h"

#include "foundation/CommonDB.h"
#include "platform/core/Format.h"
#include "screens/armoury/showcase/ScrollItems.h"

namespace redoubt {

void WidgetWeaponShowcase::BuildDetails(Widget& stats, Widget&) {
    stats_.Build(stats, theme::kGap);
}

GearScrollItem& WidgetWeaponShowcase::AddItem(Object& card) {
    return card.Add<GUIShowCaseWeaponScrollItem>();
}

std::string WidgetWeaponShowcase::ModelOfCurrent() const {
    // Named by SpriteNo rather than by the index: 7 gives "guns/weapon_7".
    return Format("guns/weapon_{0}", Current().SpriteNo());
}

void WidgetWeaponShowcase::ShowDetails(int level) {
    stats_.Show(CommonDB::Weapons[CurrentWeaponIndex], level);
}

} // namespace redoubt
