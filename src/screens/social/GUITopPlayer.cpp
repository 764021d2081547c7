/*
 * Builds and fills one leaderboard row. Build fixes what belongs to the place, namely its number,
 * the medal colour and the score's icon. Fill writes what belongs to the player, so a row can be
 * filled again when someone else takes the place.
 */
#include "screens/social/GUITopPlayer.h"

#include "foundation/CommonDB.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {

GUITopPlayer& GUITopPlayer::Build(Widget& list, Anchors edges, int place, std::string_view scoreIcon) {
    Sprite& panel = kit::Panel(list, "Row", edges, Surface::Raised);
    auto& row = panel.Owner().Add<GUITopPlayer>();
    row.highlight_ = kit::Panel(panel, "Highlight", {}, Surface::Selection);
    // Places 1 to 3 are gold; from 4 on the number is quiet.
    const Tone medal = place <= 3 ? Tone::Gold : Tone::Quiet;
    kit::Text(panel, "lblNumber", Anchors::LeftBand(56, 8), {Type::Value, Align::Center, medal}).Text =
        Format("{0}.", place);
    row.icnLeague = kit::Picture(panel, "icnLeague", Anchors::LeftBand(46, 66, 5), "");
    // The right inset of 230 keeps a long name clear of the level, which takes up 140 to 216 from
    // the right edge.
    row.lblPlayerName = kit::Text(panel, "lblPlayerName", Anchors::Fill(124, 0, 230, 0), {Type::Value, Align::Left});
    row.lblPlayerLevel = kit::AmountText(panel, "lblPlayerLevel", Anchors::RightBand(76, 140),
                                         {Type::Body, Align::Left}, "icon:military_tech", Tone::Ally)
                             .Value;
    row.lblPlayerTrophy =
        kit::AmountText(panel, "lblPlayerTrophy", Anchors::RightBand(120, 16), {Type::Value, Align::Right}, scoreIcon)
            .Value;
    return row;
}

void GUITopPlayer::Fill(const std::string& name, int score, int xp, int league, bool isPlayer) {
    // A line break in a player's name would spill out of the row's single line.
    lblPlayerName->Text = GUIManager::LangFix(Replace(name, "\n", " "));
    lblPlayerTrophy->Text = Format("{0:N0}", score);
    lblPlayerLevel->Text = Format("{0:N0}", CommonDB::XPtoLevel(xp));
    icnLeague->SpriteName = Format("rank {0}", CommonDB::Leagues[league].Category);
    // Set on each fill, because the player's own place can move from one row to another.
    SetShown(*highlight_, isPlayer);
}

} // namespace redoubt
