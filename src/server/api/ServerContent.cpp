/*
 * Loads the server's rules and the files it hands out from the content folder. `Load` takes the
 * dictionaries from the settings, then reads the database as text, keeps that text and parses the
 * same copy, so a parse failure surfaces as a `FileError` that names the file. `LeagueOf` later
 * works only on the thresholds gathered there.
 */
#include "server/api/ServerContent.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/Settings.h"
#include "foundation/database/Database.h"
#include "platform/core/Files.h"
#include "platform/core/Parse.h"

namespace redoubt {
namespace {

constexpr const char* kDatabaseName = "CommonDB.info";

Database ParseFile(const Path& file, std::string_view text) {
    try {
        return ParseDatabase(text);
    } catch (const ParseError& error) {
        throw FileError(file, error.what());
    }
}

} // namespace

ServerContent ServerContent::Load(const Path& contentDir) {
    ServerContent content;
    for (const GameLang& language : LoadSettings(contentDir).Langs) {
        content.Files[fmt::format("Dic{}.txt", NameOf(language.EnumLang))] = language.DicFile;
    }
    content.PrivacyNotice = ReadFile(contentDir / "privacy.html");
    const Path file = contentDir / kDatabaseName;
    content.Files[kDatabaseName] = ReadFile(file);

    const Database database = ParseFile(file, content.Files[kDatabaseName]);
    content.MostWeeklyScorePerRaid = database.WeekCompMinScorePerAtck;
    for (const LeagueData& league : database.Leagues) {
        content.LeagueThresholds.push_back(league.MinTrophy);
        // Starting from the database-wide value and taking the larger at each league covers a lost
        // raid as well as a win in whichever league pays best.
        content.MostWeeklyScorePerRaid = std::max(content.MostWeeklyScorePerRaid, league.WeekCompScorePerWin);
    }
    content.WeekPrizes = {database.Week1stPrize, database.Week2ndPrize, database.Week3rdPrize};
    content.InviteGold = database.InviteRedeemGold;
    content.MaxInviteCount = database.MaxInviteCount;
    content.LootPercent = database.LootPercent;
    return content;
}

int ServerContent::LeagueOf(int trophy) const {
    // With thresholds 0, 100 and 200, 150 trophies stop at index 2 and give league 1. Trophies
    // past the last threshold give the last league, and those below the first give 0 rather than
    // -1.
    const auto above = std::ranges::find_if(LeagueThresholds, [trophy](int least) { return least > trophy; });
    return std::max(static_cast<int>(above - LeagueThresholds.begin()) - 1, 0);
}

} // namespace redoubt
