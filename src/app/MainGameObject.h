#pragma once

#include "platform/scene/Component.h"

namespace redoubt {

/// Marks a top-level object that lives for the whole run, and is switched off until the database has loaded.
class MainGameObject : public Component {
public:
    enum class KIND {
        Generic,
        /// The only one that stays on while the database loads.
        ServerManager,
        GameManager,
        UIManager,
        MissionManager,
        /// Holds what exists only during a strike.
        StrikeTimeParent,
    };

    explicit MainGameObject(KIND kind) : MyKind(kind) {}

    const KIND MyKind;
};

} // namespace redoubt
