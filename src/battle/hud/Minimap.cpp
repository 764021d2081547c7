/*
 * Keeps a round map centred on the player and turned to the view. Each frame LateUpdate cuts a
 * window out of the region's picture, turns it, and has Place set the icons on it. The icons are
 * children of the turning picture, so they move round with it and need a turn of their own to
 * point elsewhere. OppBaseData::OnPicture gives the window and the icons the same coordinates.
 */
#include "battle/hud/Minimap.h"

#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/BotStriker.h"
#include "battle/hud/MapMarks.h"
#include "battle/hud/OppBaseData.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/widgets/TextureView.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// The share of the region's picture that the map spans.
constexpr float kSpan = 0.5f;
/// How far from the centre an icon may stand, as a share of the map.
constexpr float kRim = 0.45f;

GUIOppBaseTower& Icon(Widget& map, std::string name, float size, std::string_view sprite) {
    GUIOppBaseTower& icon = GUIOppBaseTower::Build(map, std::move(name), size, sprite, Tone::Text);
    // Nothing in Minimap shows the rings again, so the tone passed for them has no visible effect.
    icon.ShowEffect(false);
    return icon;
}

// Turns a dead fighter into null, which Place treats like a missing one and hides.
const Character* IfFighting(const Character* fighter) {
    return fighter && !fighter->IsDead() ? fighter : nullptr;
}

} // namespace

Minimap& Minimap::Build(Widget& parent, Anchors edges) {
    Sprite& back = kit::Picture(parent, "Minimap", edges, "button round");
    auto& map = back.Owner().Add<Minimap>();
    map.BaseMap = kit::Add<TextureView>(back, "BaseMap", Anchors::Fill(4));
    map.BaseMap->Round = true;
    map.BaseMap->Tint = Color{0.62f, 0.66f, 0.72f, 0.92f};
    kit::Picture(*map.BaseMap, "Rim", Anchors::Fill(-5), "minimap rim");
    for (auto& icon : map.EnemyIcons) icon = Icon(*map.BaseMap, "EnemyIcon", 14, "minimap enemy");
    for (auto& icon : map.BotIcons) icon = Icon(*map.BaseMap, "BotIcon", 15, "minimap ally");
    // The order must match GameManager::SpecialTowers, because LateUpdate pairs the two by index.
    map.objectiveIcons_ = {Icon(*map.BaseMap, "BombIcon", 22, "icon strike Bomb"),
                           Icon(*map.BaseMap, "SafeIcon", 22, "icon strike Safe")};
    kit::Picture(back, "icnPlayer", Anchors::Fill(4), "minimap player");
    return map;
}

void Minimap::SetPicture(TexturePtr regionPicture) {
    BaseMap->Picture = std::move(regionPicture);
}

void Minimap::LateUpdate() {
    if (!PlayerAssets::Me) return;
    const Object& eye = PlayerAssets::Me->FPSCamera->Owner();
    // Half a window back from the player: at (0.6, 0.5) on the picture the window runs from (0.35,
    // 0.25) to (0.85, 0.75).
    const Vec2 corner = OppBaseData::OnPicture(eye.Position()) - kSpan / 2;
    const float heading = YawOf(eye.Forward());
    // Must be set before the calls to Place, which measures from the centre of this window.
    BaseMap->Uv = {corner.x, corner.y, kSpan, kSpan};
    SetTurn(*BaseMap, heading);

    for (std::size_t i = 0; i < EnemyIcons.size(); ++i) {
        const DefendTower* tower = GameManager::DefendTowers[i].Get();
        Place(*EnemyIcons[i], tower ? IfFighting(tower->TerroristBot.Get()) : nullptr, 0);
    }
    for (std::size_t i = 0; i < BotIcons.size(); ++i) {
        const Character* bot = IfFighting(GameManager::StrikerBots[i].Get());
        // The map's own turn adds `heading` to this, so a bot that faces the same way as the
        // player points straight up.
        Place(*BotIcons[i], bot, bot ? -YawOf(bot->Owner().Forward()) : 0);
    }
    // Turning by -heading cancels the map's turn and keeps these pictures upright.
    for (std::size_t i = 0; i < objectiveIcons_.size(); ++i)
        Place(*objectiveIcons_[i], GameManager::SpecialTowers[i].Get(), -heading);
}

void Minimap::Place(GUIOppBaseTower& icon, const Component* subject, float turn) const {
    const bool isThere = subject && subject->Owner().IsActive();
    SetShown(icon, isThere);
    if (!isThere) return;
    // Rescales from shares of the picture to shares of the map. With the window centred on (0.6,
    // 0.5), a subject at (0.7, 0.5) is 0.2 from the centre and stands at (0.7, 0.5) of the map.
    // One at (0.9, 0.5) would be 0.6 away, so it is pulled in to 0.45 in the same direction.
    const Vec2 fromPlayer = (OppBaseData::OnPicture(subject->Owner().Position()) - BaseMap->Uv.Centre()) / kSpan;
    icon.SetPosition(spot::kCenter + Vec2(ClampLength(Vec3(fromPlayer, 0), kRim)));
    SetTurn(icon, turn);
}

} // namespace redoubt
