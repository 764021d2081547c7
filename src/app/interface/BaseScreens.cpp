#include "app/interface/Interface.h"
#include "screens/base/WidgetATM.h"
#include "screens/base/WidgetATMUpgrade.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddBaseScreens(GUIManager& gui) {
    using enum SectionStruct::CAMERA;
    gui.AddSection<WidgetATM>({SECTION::ATM, "Vault", SECTION::Home, Soule});
    gui.AddPopup<WidgetATMUpgrade>(POPUP::ATMUpgrade);
}

} // namespace redoubt
