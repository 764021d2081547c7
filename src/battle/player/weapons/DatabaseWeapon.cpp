/*
 * Switches a gun's renderers on and off, and picks the materials of gun and hands from the
 * "Graphic" preference each time the component is enabled. A setting changed while the gun is
 * drawn therefore shows at its next enabling.
 */
#include "battle/player/weapons/DatabaseWeapon.h"

#include "platform/core/Preferences.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// The lowest "Graphic" setting that shows the high-quality materials.
constexpr int kHighQuality = 2;

} // namespace

void DatabaseWeapon::SetVisible(const Renderers& renderers, bool visible) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetEnabled(visible);
}

void DatabaseWeapon::OnEnable() {
    const bool high = System<Preferences>().GetInt("Graphic") >= kHighQuality;
    for (const Ref<MeshRenderer>& renderer : WeaponMeshRenderer) renderer->Look = high ? HQMaterials : LQMaterials;
    for (const Ref<MeshRenderer>& renderer : HandRenderer) renderer->Look = high ? HQHand : LQHand;
}

} // namespace redoubt
