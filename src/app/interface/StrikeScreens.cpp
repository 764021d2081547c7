#include "app/interface/Interface.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddStrikeScreens(GUIManager&) {}

} // namespace redoubt
