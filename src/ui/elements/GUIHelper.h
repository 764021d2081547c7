#pragma once

#include "platform/scene/Object.h"

namespace redoubt {

/// Marks a guide that helps with laying out a screen: its object goes as the scene starts.
class GUIHelper : public Component {
    void OnFirstFrame() override { Owner().Destroy(); }
};

} // namespace redoubt
