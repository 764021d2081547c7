/*
 * Builds the screen manager, has each topic fill its tables, and adds the bottom bar last, since
 * that needs the finished tables.
 */
#include "app/interface/Interface.h"

#include "app/TouchRouting.h"
#include "screens/home/WidgetBottom.h"
#include "screens/home/WidgetHome.h"
#include "ui/GUIManager.h"
#include "ui/elements/FPSDisplay.h"

namespace redoubt {

GUIManager& BuildInterface(World& world) {
    GUIManager& gui = GUIManager::Build(world);
    RouteFreeTouches(gui);
    FPSDisplay::Build(gui.SheetOf(Sheet::Notices));
    AddHomeScreens(gui);
    AddBaseScreens(gui);
    AddArmouryScreens(gui);
    AddShopScreens(gui);
    AddSocialScreens(gui);
    AddStrikeScreens(gui);

    auto& bottom = gui.AddScreen<WidgetBottom>("Bottom Bar", Sheet::Bars);
    gui.BottomWidget = bottom;
    // Writes into the rows themselves, hence the reference. A section added after this loop would
    // not get its tab.
    for (SectionStruct& row : gui.SectionStructs) row.AssociatedBottomButton = bottom.TabFor(row.Section);
    gui.wdgHome->NotifDefenders = bottom.DefendersBadge;
    return gui;
}

} // namespace redoubt
