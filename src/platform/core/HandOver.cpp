/*
 * Queues callbacks under a mutex and runs them in batches outside it, so work may itself call
 * Post; such additions wait for the next RunPosted.
 */
#include "platform/core/HandOver.h"

#include "platform/core/Log.h"

namespace redoubt {

void HandOver::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(work));
}

void HandOver::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        const std::scoped_lock lock(mutex_);
        batch.swap(posted_);
    }
    for (const auto& work : batch) Log::Guard("work handed to the main thread", work);
}

} // namespace redoubt
