#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace redoubt {

/// Starts the crash reporter as soon as the device plug-in is bound.
class FabricVelko : public Component {
public:
    std::string FabricID;

private:
    void OnCreate() override;
    Routine StartWhenBound();
};

} // namespace redoubt
