#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "server/storage/Sqlite.h"

namespace redoubt {

/// Copies committed pages from the write-ahead log into the database, on a thread of its own. Left to the writer, those
/// scattered writes hold every request up for tens of milliseconds.
class Checkpointer {
public:
    explicit Checkpointer(const std::filesystem::path& file);

    /// Call after a commit.
    void Wake();

private:
    bool WaitForWork(const std::stop_token& stop);

    Sqlite sql_;
    std::mutex mutex_;
    std::condition_variable_any woken_;
    bool hasWork_ = false;
    std::jthread thread_; ///< Last, so that it ends before the rest goes.
};

} // namespace redoubt
