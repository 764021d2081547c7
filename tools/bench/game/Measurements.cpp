/*
 * Plays the scenarios of the benchmark and reports their timings to a Figures, which keeps the
 * worst value of each key. The strike measurements build a new BenchGame for each region, load the
 * strike, wait until it begins and then attach a FrameLog, so that its averages cover the fight
 * alone. MeasureStart drives a plain Game by the wall clock instead, and MeasureGrowth compares
 * footprints and not frames.
 */
#include "bench/game/Measurements.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/game/FrameLog.h"
#include "game/GameManager.h"
#include "platform/Display.h"
#include "platform/render/Screen.h"
#include "playtest/Footprint.h"
#include "playtest/HeavyStrike.h"
#include "playtest/PlayedGame.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

constexpr float kSecondsPerMenu = 2, kSecondsPerShot = 4, kSecondsPerShortStrike = 5;
/// Every run plays on the same day.
constexpr std::int64_t kCalendar = 1'800'000'000;
constexpr std::string_view kMenus[] = {"EditLayout", "Defenders", "HeadQuarter", "Equipments",
                                       "Rifle",      "ATM",       "AttackInit",  "Setting"};

Display& AddDisplay(World& world) {
    return world.Install<Display>(world, WindowOptions{.Size = world.Get<Screen>().Size(), .Offscreen = true});
}

/// A new player at the home screen. Each is the same, so that every measurement sees the same frames.
class BenchGame : public PlayedGame {
public:
    explicit BenchGame(const BenchOptions& options)
        : PlayedGame({.HideTutorial = true, .Calendar = [] { return kCalendar; }}), shots_(options.Shots) {
        UntilSection("Home");
        UntilSynced();
        // Replaces whatever state the start left in the generator, so the numbers drawn from here
        // on don't depend on how many the start used up.
        GetWorld().Rng = Random(Options().Seed);
    }

    // Sets the quality before the display exists, and runs one step so that the display's first
    // frame falls before any log is attached.
    Display& StartDrawing(Quality quality) {
        GetWorld().Get<Screen>().QualityLevel = quality;
        Display& display = AddDisplay(GetWorld());
        Step();
        return display;
    }

    void Snap(const std::string& name) {
        if (!shots_.empty()) Screenshot(shots_ / (name + ".png"));
    }

    // Without a screenshot folder the fight is one part of full length. With one it is cut into
    // parts of kSecondsPerShot, each followed by a picture: 10 seconds become 4, 4 and 2, with
    // shots numbered 0 to 2.
    void Fight(float seconds, const std::string& name) {
        const float part = shots_.empty() ? seconds : kSecondsPerShot;
        for (int shot = 0; seconds > 0; seconds -= part) {
            heavy_strike::Fight(*this, std::min(seconds, part));
            Snap(fmt::format("{}-{}", name, shot++));
        }
    }

    void AwaitStrike() {
        Until("the strike", [] { return GameManager::GameMode == GameMODE::Strike; });
    }

private:
    Path shots_;
};

std::string RegionName(int region) {
    return fmt::format("region{}", region);
}

/// The kernel's record of the start counts the loading of libraries too.
double SecondsSinceProcessStart() {
    // Field 22 is the start time in clock ticks since boot, hence the boot clock and the division
    // by the tick rate. At 100 ticks a second, 5000 ticks are 50 s; a boot clock of 53.2 s then
    // gives 3.2 s.
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) stat >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The heavy strike in each region at one quality, with `suffix` on its figures' keys.
void MeasureQuality(const BenchOptions& options, Figures& figures, Quality quality, const std::string& suffix) {
    for (const int region : options.Regions) {
        const std::string where = RegionName(region);
        BenchGame game(options);
        game.StartDrawing(quality);
        heavy_strike::Load(game, region);
        game.AwaitStrike();
        // Declared after the game, so it is destroyed first and its destructor still finds a game
        // to unhook from.
        const FrameLog frames(game);
        game.Fight(options.Seconds, suffix + "-" + where);
        figures.Note("frame_ms_" + suffix, frames.Mean(), where);
        figures.Note("frame_cpu_ms_" + suffix, frames.MeanOfAllThreads(), where);
        figures.Note("frame_cpu_ms_" + suffix + "_main", frames.MeanOfMainThread(), where);
    }
}

} // namespace

void Figures::Note(const std::string& key, double value, const std::string& where) {
    fmt::print(stderr, "{:<24}{:>9.2f}  {}\n", key, value, where);
    // The first value goes in as it is, not against a starting 0, so a figure that is negative
    // throughout, such as a heap that shrank, stays negative.
    double& worst = worst_.try_emplace(key, value).first->second;
    worst = std::max(worst, value);
}

std::string Figures::ToJson() const {
    nlohmann::json object;
    for (const auto& [key, value] : worst_) object[key] = std::round(value * 100) / 100;
    return object.dump(2);
}

void MeasureStart(const BenchOptions&, Figures& figures) {
    using Stopwatch = std::chrono::steady_clock;
    constexpr double kPatience = 60;
    // Stands before the game so that it outlives it. A folder of its own keeps data of earlier
    // runs out of the measured start.
    const TemporaryFolder folder;
    Game game({.DataDir = folder.Location(), .HideTutorial = true});
    AddDisplay(game.GetWorld());
    for (auto last = Stopwatch::now(); !GUIManager::IsIn(SECTION::Home);) {
        if (SecondsSinceProcessStart() > kPatience) throw PlayError("the game did not reach the home screen");
        // Paces the frames as a running game would. When a frame takes longer than the step, this
        // moment has already passed, the sleep returns at once, and the next frame is given the
        // whole time that went by.
        std::this_thread::sleep_until(last + std::chrono::duration<float>(Engine::kSteadyStep));
        const auto now = Stopwatch::now();
        // The exchange hands back the previous time and stores the new one, so no time is lost
        // between frames.
        game.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    figures.Note("start_s", SecondsSinceProcessStart());
}

void MeasureMedium(const BenchOptions& options, Figures& figures) {
    for (const int region : options.Regions) {
        const std::string where = RegionName(region);
        BenchGame game(options);
        game.StartDrawing(Quality::Medium);
        {
            // The block ends this log before the next one is attached. If it lived on, its
            // destructor would clear the hook of the log that times the fight.
            const FrameLog loading(game);
            heavy_strike::Load(game, region);
            figures.Note("level_load_s", loading.Total() / 1000, where);
            figures.Note("level_load_cpu_s", loading.TotalOfAllThreads() / 1000, where);
            figures.Note("level_load_cpu_s_main", loading.TotalOfMainThread() / 1000, where);
        }
        game.AwaitStrike();
        const FrameLog frames(game);
        game.Fight(options.Seconds, "medium-" + where);
        figures.Note("frame_ms_mean", frames.Mean(), where);
        figures.Note("frame_ms_p99", frames.Percentile(99), where);
        figures.Note("frame_cpu_ms", frames.MeanOfAllThreads(), where);
        figures.Note("frame_cpu_ms_main", frames.MeanOfMainThread(), where);
    }
}

void MeasureLow(const BenchOptions& options, Figures& figures) {
    MeasureQuality(options, figures, Quality::Low, "low");
}

void MeasureHigh(const BenchOptions& options, Figures& figures) {
    MeasureQuality(options, figures, Quality::High, "high");
}

// Never calls StartDrawing, so the frames hold the work of the game without a display, and there
// is nothing to take screenshots of.
void MeasureStep(const BenchOptions& options, Figures& figures) {
    for (const int region : options.Regions) {
        BenchGame game(options);
        heavy_strike::Load(game, region);
        game.AwaitStrike();
        const FrameLog frames(game);
        heavy_strike::Fight(game, options.Seconds);
        figures.Note("step_ms_mean", frames.Mean(), RegionName(region));
        figures.Note("step_ms_p99", frames.Percentile(99), RegionName(region));
        figures.Note("step_cpu_ms", frames.MeanOfMainThread(), RegionName(region));
    }
}

void MeasureMenus(const BenchOptions& options, Figures& figures) {
    BenchGame game(options);
    game.StartDrawing(Quality::Medium);
    // Waits for the section before it attaches the log, which keeps the way there out of the
    // figures. All menus share one key, so the slowest menu is the one that stands.
    const auto measure = [&](const std::string& key, std::string_view section, const std::string& where) {
        game.UntilSection(section);
        const FrameLog frames(game);
        game.Wait(kSecondsPerMenu);
        figures.Note(key + "_ms_mean", frames.Mean(), where);
        figures.Note(key + "_cpu_ms", frames.MeanOfAllThreads(), where);
        figures.Note(key + "_cpu_ms_main", frames.MeanOfMainThread(), where);
        game.Snap(key + "-" + where);
    };
    for (const std::string_view menu : kMenus) {
        GUIManager::GoToSection(kSectionNames.Find(menu).value());
        measure("menu", menu, std::string(menu));
    }
    for (const int region : options.Regions) {
        // Set before the base is loaded, so that the load already finds the new region.
        GameManager::Client.region_id = region;
        GUIManager::GoToSection(SECTION::LoadMainBase, "Home");
        measure("home", "Home", RegionName(region));
    }
}

void MeasureGrowth(const BenchOptions& options, Figures& figures) {
    BenchGame game(options);
    Display& display = game.StartDrawing(Quality::Medium);
    display.Drawing = false;
    // Caches fill during the first rounds of the regions, so growth counts from their end.
    const int round = static_cast<int>(options.Regions.size()), settling = std::min(2 * round, options.StrikesInARow);
    Footprint settled, last;
    for (int strike = 1; strike <= options.StrikesInARow; ++strike) {
        // Goes round the regions in order: with 5 of them, strike 6 is back at index 0.
        heavy_strike::Load(game, options.Regions[(strike - 1) % round]);
        heavy_strike::Fight(game, kSecondsPerShortStrike);
        display.Screenshot();
        heavy_strike::GoHome(game);
        display.Screenshot();
        last = Footprint::Of(game.GetWorld());
        if (strike == settling) settled = last;
        fmt::print(stderr, "after strike {:>3}: {} objects, {} components, {:.2f} MB of heap, {:.2f} MB resident\n",
                   strike, last.Objects, last.Components, last.HeapMegabytes, last.ResidentMegabytes);
    }
    // Converted before the subtraction, so that fewer objects than at the settled mark come out as
    // a negative number.
    figures.Note("growth_objects", static_cast<double>(last.Objects) - static_cast<double>(settled.Objects));
    figures.Note("growth_heap_mb", last.HeapMegabytes - settled.HeapMegabytes);
}

// Linux gives ru_maxrss in kilobytes, so 204800 becomes 200. It is the peak of the whole process
// so far, not of one measurement.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace redoubt
