#include "server/storage/Checkpointer.h"

#include <utility>

namespace redoubt {
namespace {

/// Leaves the writer room for the short last step after which the log starts again. Copying every few commits keeps
/// that step short, and spreads the writes to the database so thinly that the writer's commits seldom wait behind
/// them: after 20 ms of commits, the last step took 17 ms at the median and a commit 22 ms at the 99th percentile;
/// after a millisecond, 5 ms and 12 ms.
constexpr std::chrono::milliseconds kPause{1};

} // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file)
    : sql_(file), thread_([this](const std::stop_token& stop) {
          while (WaitForWork(stop)) sql_.TryScript("PRAGMA synchronous = FULL; PRAGMA wal_checkpoint(PASSIVE)");
      }) {}

void Checkpointer::Wake() {
    const std::lock_guard lock(mutex_);
    if (!std::exchange(hasWork_, true)) woken_.notify_one();
}

bool Checkpointer::WaitForWork(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    woken_.wait(lock, stop, [this] { return hasWork_; });
    woken_.wait_for(lock, stop, kPause, [] { return false; });
    hasWork_ = false;
    return !stop.stop_requested();
}

} // namespace redoubt
