#pragma once

#include <vector>

#include "battle/player/weapons/PlayerScopes.h"
#include "foundation/database/ItemRows.h"
#include "platform/render/Material.h"

namespace redoubt {

class MeshRenderer;

/// The look of a first-person gun: its meshes, its scope, and the materials that the quality setting chooses between.
class DatabaseWeapon : public Component {
public:
    /// The meshes of one model.
    using Renderers = std::vector<Ref<MeshRenderer>>;

    static void SetVisible(const Renderers& renderers, bool visible);

    void OnEnable() override;

    WeaponCat Category = WeaponCat::None;
    Renderers WeaponMeshRenderer, HandRenderer;
    /// Empty for a gun that is carried without a shield.
    Renderers ShieldRenderer;
    Ref<PlayerScopes> Scopes;
    PlayerScopes::SCOPE MyScope = PlayerScopes::SCOPE::None;
    /// Only the high-quality ones glow in the muzzle flash.
    MaterialPtr HQMaterials, LQMaterials, HQHand, LQHand;
};

} // namespace redoubt
