#include "app/interface/Interface.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddSocialScreens(GUIManager&) {}

} // namespace redoubt
