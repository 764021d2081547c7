#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace redoubt {

/// Carries work from any thread to the main one.
class HandOver {
public:
    void Post(std::function<void()> work);
    /// Runs what was posted before this call, in order. Main thread only.
    void RunPosted();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace redoubt
