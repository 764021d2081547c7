#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace redoubt {

class DatabaseWeapon;

/// The full-screen views through a scope, which take the place of gun and hands.
class PlayerScopes final : public Component {
public:
    enum class SCOPE { None = -1, Sniper, Rifle };

    /// A gun without a scope stays in view.
    void ShowScope(DatabaseWeapon& behav);
    void HideScopes(DatabaseWeapon& behav);

    /// By `SCOPE`.
    std::array<Ref<Object>, 2> Scopes;

private:
    void Show(SCOPE scope, DatabaseWeapon& behav);
};

/// Adds the overlays below `parent`. They are drawn behind the rest of the interface.
PlayerScopes& BuildPlayerScopes(Object& parent);

} // namespace redoubt
