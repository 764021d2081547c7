/*
 * Hooks into a game's RunFrame to read the clocks around each frame, and works out totals and
 * percentiles from the readings. The hook holds a pointer to the log, so the destructor takes it
 * out again.
 */
#include "bench/game/FrameLog.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include "playtest/PlayedGame.h"

namespace redoubt {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

FrameLog::FrameLog(PlayedGame& game) : game_(game) {
    // An offscreen display waits for the picture to be finished before the frame ends.
    game.RunFrame = [this](Game& running, float seconds) {
        // Subtracting before and adding after leaves just the time spent in between. The wall
        // clock is read innermost, so its figure leaves out the other readings.
        allThreads_ -= Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        mainThread_ -= Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double start = Milliseconds(CLOCK_MONOTONIC);
        running.Frame(seconds);
        frames_.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
        mainThread_ += Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        allThreads_ += Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    };
}

FrameLog::~FrameLog() {
    // Clears the hook and restores no earlier one, so logs of one game must follow each other and
    // not overlap.
    game_.RunFrame = nullptr;
}

double FrameLog::Total() const {
    return std::accumulate(frames_.begin(), frames_.end(), 0.0);
}

// Takes the nearest rank: with 200 frames, 99 percent gives rank 198, which is index 197. With no
// frames the index wraps round and at() throws.
double FrameLog::Percentile(double percent) const {
    std::vector<double> sorted = frames_;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(std::ceil(Count() * percent / 100)) - 1);
}

} // namespace redoubt
