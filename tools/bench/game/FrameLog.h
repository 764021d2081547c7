#pragma once

#include <vector>

namespace redoubt {

class PlayedGame;

/// Times every frame of a game for as long as it stands. All figures are in milliseconds.
class FrameLog {
public:
    explicit FrameLog(PlayedGame& game);
    FrameLog(const FrameLog&) = delete;
    ~FrameLog();

    double Total() const;
    double Mean() const { return Total() / Count(); }
    double Percentile(double percent) const;
    /// Processor time for each frame, which other work on the machine disturbs far less than it does the clock.
    double MeanOfAllThreads() const { return allThreads_ / Count(); }
    double MeanOfMainThread() const { return mainThread_ / Count(); }
    double TotalOfAllThreads() const { return allThreads_; }
    double TotalOfMainThread() const { return mainThread_; }

private:
    double Count() const { return static_cast<double>(frames_.size()); }

    PlayedGame& game_;
    std::vector<double> frames_;
    double allThreads_ = 0, mainThread_ = 0;
};

} // namespace redoubt
