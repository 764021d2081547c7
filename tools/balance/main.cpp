/*
 * Fights a number of autopilot strikes for each row of a table and prints the averages of the row.
 * The command line fills one Options, and a single game serves all rows. PrintBands and
 * PrintMissions choose the rows and hand PrintRow a callable that yields the next base; PrintRow
 * builds the kit, runs the strikes and prints. An exception, such as a PlayError, ends in the
 * handler of main with exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <optional>

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "playtest/PlayedGame.h"
#include "playtest/Trial.h"

using namespace redoubt;

namespace {

/// From this many trophies, or this mission, a player is expected to have that level.
struct Stage {
    int From, PlayerLevel;
};

constexpr Stage kBands[] = {{0, 1},     {100, 3},   {200, 3},   {300, 5},   {400, 5},   {500, 8},   {750, 13},
                            {1000, 21}, {1500, 21}, {2000, 32}, {2500, 32}, {3000, 46}, {4000, 46}, {5000, 46}};
// Must stay sorted by From and begin at 0, because PrintMissions searches it by halves and then
// steps back one entry.
constexpr Stage kMissions[] = {{0, 1}, {3, 3}, {8, 5}, {14, 8}, {20, 13}, {26, 21}};

struct Options {
    int Strikes = 4;
    float Difficulty = 1;
    std::optional<int> PlayerLevel, Weapon;
    bool NoArmour = false, Casual = false;
};

// Calls nextBase once for each strike, not once for the row, so a row can average over different
// bases. A level or weapon from the options overrides what the stage and its kit would give.
void PrintRow(PlayedGame& game, const Options& options, Stage stage, const std::function<GameClient()>& nextBase) {
    RaidKit kit = RaidKit::AtLevel(options.PlayerLevel.value_or(stage.PlayerLevel));
    kit.Weapon = options.Weapon.value_or(kit.Weapon);
    if (options.NoArmour) kit.Armour = 0;
    int wins = 0;
    TrialResult sum;
    for (int strike = 0; strike < options.Strikes; ++strike) {
        const TrialResult result =
            RunTrial(game, kit, nextBase(), options.Casual ? kCasual : kExpert, options.Difficulty);
        wins += result.Won;
        sum.Seconds += result.Seconds;
        sum.Life += result.Life;
        sum.Earned += result.Earned;
        sum.AmmoBill += result.AmmoBill;
    }
    // The command line keeps Strikes between 1 and 99, so the divisions below never meet a zero.
    const int count = options.Strikes;
    fmt::print("{:>8} {:>5} {:>3}/{:<2} {:>4.0f}% {:>7} {:>7} {:>6}\n", stage.From, kit.PlayerLevel, wins, count,
               100 * sum.Life / static_cast<float>(count), sum.Seconds / count, sum.Earned / count,
               sum.AmmoBill / count);
    // Output to a pipe or a file is held back in a buffer, so without this a finished row could
    // stay unseen for long.
    std::fflush(stdout);
}

void PrintTitles(std::string_view first) {
    fmt::print("{:>8} level   wins  life seconds  earned   ammo\n", first);
}

void PrintBands(PlayedGame& game, const Options& options) {
    PrintTitles("trophies");
    for (const Stage band : kBands)
        PrintRow(game, options, band, [&] {
            // Written again before each strike, so that every one starts from the count of the
            // band, whatever the last one left there. Opponent is read only after the game has
            // reached the section.
            GameManager::Client.trophy = band.From;
            PacketManager::AttackEmbedClient();
            game.UntilSection("OppBase");
            return GameManager::Opponent;
        });
}

/// They are fought as raids on an empty safe, so what they earn is not what a mission pays.
void PrintMissions(PlayedGame& game, const Options& options) {
    PrintTitles("mission");
    for (int mission = 0; mission < CommonDB::SinglePlayerMissions.Count(); ++mission) {
        // Takes the last entry whose From is not above the mission. For mission 10 the search
        // stops at {14, 8}, and the step back gives {8, 5}, so level 5. Missions count from 0 here
        // and from 1 in the printed row.
        const Stage stage = *std::prev(std::ranges::upper_bound(kMissions, mission, {}, &Stage::From));
        PrintRow(game, options, {mission + 1, stage.PlayerLevel}, [&] { return MissionBase(mission); });
    }
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Lets the autopilot strike at the built-in bases, and prints its averages.");
    LaunchOptions launch{.HideTutorial = true};
    Options options;
    bool missions = false;
    commandLine.add_flag("--missions", missions, "The missions, and not the trophy bands");
    commandLine.add_flag("--casual", options.Casual, "With slower hands and a wandering aim");
    commandLine.add_option("--strikes", options.Strikes, "For each row")->check(CLI::Range(1, 99));
    commandLine.add_option("--difficulty", options.Difficulty, "Multiplies the defenders' health and damage")
        ->check(CLI::Range(0.1, 10.0));
    commandLine.add_option("--level", options.PlayerLevel, "The kit of this player level in every row");
    commandLine.add_option("--weapon", options.Weapon, "This row of the weapon table in place of the kit's rifle");
    commandLine.add_flag("--no-armour", options.NoArmour, "With the body armour empty");
    commandLine.add_option("--seed", launch.Seed, "For the game's random numbers");
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    PlayedGame game(launch);
    game.UntilSection("Home");
    // Checked before the first row, so that an unknown weapon ends the run before any strike is
    // fought.
    if (options.Weapon && !CommonDB::Weapons.Has(*options.Weapon)) throw PlayError("there is no such weapon");
    (missions ? PrintMissions : PrintBands)(game, options);
    return 0;
} catch (const std::exception& error) {
    Log::Print(Log::Severity::Error, error.what());
    return 1;
}
