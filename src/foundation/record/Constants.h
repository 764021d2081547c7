#pragma once

namespace redoubt {

/// Sizes in the player record that scenes and screens are built around.
struct CONSTANTS {
    static constexpr int ClientTowersCnt = 20;
    static constexpr int ClientMessagesCnt = 15;
};

} // namespace redoubt
