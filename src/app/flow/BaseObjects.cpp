#include "app/flow/BaseObjects.h"

#include "app/flow/Director.h"
#include "game/GameManager.h"
#include "platform/core/Files.h"

namespace redoubt {

void BuildBaseObjects(World&) {}

void LoadBuiltInBases() {}

BaseLayout Director::CurrentLayout() const {
    return {};
}

} // namespace redoubt
