#include "app/interface/Interface.h"
#include "screens/shop/WidgetSureSpendGold.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddShopScreens(GUIManager& gui) {
    gui.AddPopup<WidgetSureSpendGold>(POPUP::SureToSpendGold);
}

} // namespace redoubt
