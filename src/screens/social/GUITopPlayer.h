/*
 * Declares a leaderboard row that is built once for a fixed place and can be refilled for another
 * player.
 */
#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace redoubt {

/// One row of a leaderboard.
class GUITopPlayer : public Component {
public:
    // Leaderboard adds 6 to this for the distance between rows.
    static constexpr float kHeight = 56;

    /// `place` counts from 1.
    static GUITopPlayer& Build(Widget& list, Anchors edges, int place, std::string_view scoreIcon);

    void Fill(const std::string& name, int score, int xp, int league, bool isPlayer);

private:
    Ref<Label> lblPlayerName, lblPlayerLevel, lblPlayerTrophy;
    Ref<Sprite> icnLeague, highlight_;
};

} // namespace redoubt
