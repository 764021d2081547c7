/*
 * Picks measurements from a table by name, runs them against one shared Figures, and prints the
 * result as JSON on standard output. The progress lines go to standard error, so the output can be
 * piped into a parser.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/LaunchOptions.h"
#include "bench/game/Measurements.h"
#include "platform/core/Log.h"
#include "playtest/HeavyStrike.h"

using namespace redoubt;

namespace {

/// In the order in which they run.
const std::vector<std::pair<std::string, void (*)(const BenchOptions&, Figures&)>> kMeasurements = {
    {"start", MeasureStart}, {"medium", MeasureMedium}, {"low", MeasureLow},      {"high", MeasureHigh},
    {"step", MeasureStep},   {"menus", MeasureMenus},   {"growth", MeasureGrowth}};

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine(
        "Times the whole game offscreen at 1280 x 720, in the heaviest strike of each region, and prints the worst "
        "region's figures as JSON. Keys with \"cpu\" are processor time for each frame.");
    BenchOptions options;
    // The names left out here, high and growth, run only when --measure asks for them.
    std::vector<std::string> chosen{"start", "medium", "low", "step", "menus"};
    // Must precede the options, since each copies these defaults when it is added.
    commandLine.option_defaults()->always_capture_default()->delimiter(',');
    commandLine.add_option("--measure", chosen)->check(CLI::IsMember(kMeasurements));
    commandLine.add_option("--regions", options.Regions)->check(CLI::Range(1, heavy_strike::kRegions));
    commandLine.add_option("--seconds", options.Seconds, "Of each timed strike")->check(CLI::Range(1, 60));
    commandLine.add_option("--strikes", options.StrikesInARow, "In a row, for growth")->check(CLI::PositiveNumber);
    commandLine.add_option("--shots", options.Shots, "A folder for screenshots")->check(CLI::ExistingDirectory);
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    Figures figures;
    // Walks the table and not the chosen names, so "medium,start" still runs start first, and a
    // name given twice runs once.
    for (const auto& [name, measure] : kMeasurements)
        if (std::ranges::count(chosen, name) > 0) measure(options, figures);
    // Read last, so that the peak covers every measurement that ran.
    figures.Note("peak_rss_mb", PeakResidentMegabytes());
    fmt::print("{}\n", figures.ToJson());
    return 0;
} catch (const std::exception& error) {
    Log::Print(Log::Severity::Error, error.what());
    return 1;
}
