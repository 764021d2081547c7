/*
 * Builds two overlays, both switched off, and shows at most one of them in exchange for the meshes
 * of gun and hands. Showing and hiding share one method that sets every state anew, so it can be
 * called each frame.
 */
#include "battle/player/weapons/PlayerScopes.h"

#include "battle/player/weapons/DatabaseWeapon.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// The picture is square and as high as the screen; the tube's black goes on to both sides of it.
Object& AddOverlay(Widget& root, const std::string& sprite, float sideOpacity) {
    constexpr float kHalf = kUiHeight / 2;
    Widget& overlay = kit::Group(root, sprite);
    kit::Picture(overlay, "Lens", Anchors::Around(spot::kCenter, Vec2(kUiHeight)), sprite);
    kit::Block(overlay, "Left", {.Right = {0.5f, -kHalf}}, Tone::Backdrop, sideOpacity);
    kit::Block(overlay, "Right", {.Left = {0.5f, kHalf}}, Tone::Backdrop, sideOpacity);
    overlay.Owner().SetActive(false);
    return overlay.Owner();
}

} // namespace

void PlayerScopes::ShowScope(DatabaseWeapon& behav) {
    Show(behav.MyScope, behav);
}

void PlayerScopes::HideScopes(DatabaseWeapon& behav) {
    Show(SCOPE::None, behav);
}

void PlayerScopes::Show(SCOPE scope, DatabaseWeapon& behav) {
    // `None` is -1 and matches no index, so both overlays go off and the meshes return. `Sniper`
    // is 0 and turns on the first overlay alone.
    for (int index = 0; index < std::ssize(Scopes); ++index) Scopes[index]->SetActive(index == static_cast<int>(scope));
    DatabaseWeapon::SetVisible(behav.WeaponMeshRenderer, scope == SCOPE::None);
    DatabaseWeapon::SetVisible(behav.HandRenderer, scope == SCOPE::None);
}

PlayerScopes& BuildPlayerScopes(Object& parent) {
    WidgetRoot& root = parent.AddChild("Scopes").Add<WidgetRoot>();
    root.Depth = -1;
    PlayerScopes& scopes = root.Owner().Add<PlayerScopes>();
    // The order must follow `SCOPE`, whose values index this array.
    scopes.Scopes = {AddOverlay(root, "scope sniper", 1), AddOverlay(root, "scope rifle", 0.6f)};
    return scopes;
}

} // namespace redoubt
