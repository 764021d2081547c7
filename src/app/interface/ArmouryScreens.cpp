#include "app/interface/Interface.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddArmouryScreens(GUIManager&) {}

} // namespace redoubt
