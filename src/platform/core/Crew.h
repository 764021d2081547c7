#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace redoubt {

/// Threads kept for sharing out one piece of work at a time in parts, the caller taking the first part.
class Crew {
public:
    /// `threads` counts the caller's.
    explicit Crew(int threads);
    ~Crew();

    int Size() const { return static_cast<int>(helpers_.size()) + 1; }
    /// Calls `work(part)` for each part from 0 to `Size()`, at once, and returns when all have returned.
    template <typename Work>
    void Run(const Work& work) {
        Run(&work, [](const void* context, int part) { (*static_cast<const Work*>(context))(part); });
    }

private:
    using Call = void (*)(const void* context, int part);

    void Run(const void* context, Call call);
    void Help(int part);

    // Each helper waits on the count of rounds itself, so that all of them wake at once rather than in turn on a lock.
    const void* context_ = nullptr; ///< written before `round_` moves on, read after
    Call call_ = nullptr;
    std::atomic<int> round_ = 0;   ///< pieces of work handed out so far
    std::atomic<int> working_ = 0; ///< helpers still at this one
    std::atomic<bool> stopping_ = false;
    std::vector<std::jthread> helpers_;
};

} // namespace redoubt
