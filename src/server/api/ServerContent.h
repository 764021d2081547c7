#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace redoubt {

/// What the server takes from the game's content. It is read once, so the rules are those of the database it hands out.
struct ServerContent {
    /// Throws `std::runtime_error` when the database is missing or does not load.
    static ServerContent Load(const std::filesystem::path& contentDir);

    /// An index into the database's leagues.
    int LeagueOf(int trophy) const;

    std::map<std::string, std::string, std::less<>> Files; ///< The database and the dictionaries, by name.
    std::string PrivacyNotice;                             ///< A web page, which the game's privacy links open.
    std::vector<int> LeagueThresholds;                     ///< Each league's least trophies, ascending.
    std::array<int, 3> WeekPrizes{};                       ///< Gold, best first.
    int InviteGold = 0;
    int MaxInviteCount = 0;
    float LootPercent = 0;          ///< The share of the victim's money that a raid can take.
    int MostWeeklyScorePerRaid = 0; ///< In any league, won or lost.
};

} // namespace redoubt
