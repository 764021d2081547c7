#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace redoubt {

struct BenchOptions {
    std::vector<int> Regions{1, 2, 3, 4, 5};
    /// Game time of each timed strike.
    float Seconds = 20;
    /// A folder for a screenshot of each thing timed; empty for none.
    Path Shots;
    int StrikesInARow = 50;
};

/// The results by name. Of a figure that is measured several times, the worst stands.
class Figures {
public:
    /// Each value also goes to the standard error stream at once, with `where` it was measured.
    void Note(const std::string& key, double value, const std::string& where = "");
    std::string ToJson() const;

private:
    std::map<std::string, double> worst_;
};

/// Must come first, since it counts from the start of the process.
void MeasureStart(const BenchOptions& options, Figures& figures);
/// The heavy strike in each region: at Medium with its loading, at Low, and without drawing.
void MeasureMedium(const BenchOptions& options, Figures& figures);
void MeasureLow(const BenchOptions& options, Figures& figures);
/// Like Low, for the players with a strong graphics card.
void MeasureHigh(const BenchOptions& options, Figures& figures);
void MeasureStep(const BenchOptions& options, Figures& figures);
/// The home view in each region, and the menus that fill the screen.
void MeasureMenus(const BenchOptions& options, Figures& figures);
/// What many strikes in a row leave behind.
void MeasureGrowth(const BenchOptions& options, Figures& figures);

double PeakResidentMegabytes();

} // namespace redoubt
