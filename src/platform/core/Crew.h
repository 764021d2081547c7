#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace redoubt {

/// Threads kept for sharing out one piece of work at a time in parts, the caller taking the first part.
class Crew {
public:
    /// `threads` counts the caller's.
    explicit Crew(int threads);

    int Size() const { return static_cast<int>(helpers_.size()) + 1; }
    /// Calls `work(part)` for each part from 0 to `Size()`, at once, and returns when all have returned.
    template <typename Work>
    void Run(const Work& work) {
        Run(&work, [](const void* context, int part) { (*static_cast<const Work*>(context))(part); });
    }

private:
    using Call = void (*)(const void* context, int part);

    void Run(const void* context, Call call);
    void Help(std::stop_token stop, int part);

    std::mutex mutex_;
    std::condition_variable_any woken_, done_;
    const void* context_ = nullptr;
    Call call_ = nullptr;
    int round_ = 0;   ///< pieces of work handed out so far
    int working_ = 0; ///< helpers still at this one
    std::vector<std::jthread> helpers_;
};

} // namespace redoubt
