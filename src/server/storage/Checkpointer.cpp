#include "server/storage/Checkpointer.h"

#include <utility>

namespace redoubt {
namespace {

/// Lets commits gather, and leaves the writer room for the short last step after which the log starts again.
constexpr std::chrono::milliseconds kPause{20};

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
