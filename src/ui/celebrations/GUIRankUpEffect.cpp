/*
 * Fills the celebration frame with the name and icon of the player's current league, both read
 * afresh on each Show.
 */
#include "ui/celebrations/GUIRankUpEffect.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "ui/kit/Kit.h"

namespace redoubt {

GUIRankUpEffect& GUIRankUpEffect::Build(Widget& parent) {
    auto& panel = kit::Group(parent, "Rank Up").Owner().Add<GUIRankUpEffect>();
    panel.lblMainName = kit::Text(panel.BuildFrame("NEW LEAGUE"), "lblMainName", {}, {Type::Title, Align::Center});
    return panel;
}

void GUIRankUpEffect::Show() {
    const auto& league = CommonDB::PlayerLeague(GameManager::Client);
    // The category picks the sprite, so category 3 needs one named "rank 3".
    icnMain->SpriteName = Format("rank {0}", league.Category);
    lblMainName->Text = league.Name;
    Begin();
}

} // namespace redoubt
