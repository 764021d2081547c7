/*
 * Shares one call between the calling thread and a set of waiting helpers. `Run` publishes the
 * call by raising `round_`; each helper wakes in `Help`, runs its own part and lowers `working_`,
 * and `Run` returns once that is zero.
 */
#include "platform/core/Crew.h"

#include <algorithm>

namespace redoubt {

Crew::Crew(int threads) {
    for (int part = 1; part < std::max(threads, 1); ++part) helpers_.emplace_back([this, part] { Help(part); });
}

Crew::~Crew() {
    stopping_ = true;
    round_.fetch_add(1, std::memory_order_release);
    round_.notify_all();
    helpers_.clear();
}

void Crew::Run(const void* context, Call call) {
    if (!helpers_.empty()) {
        context_ = context;
        call_ = call;
        working_.store(static_cast<int>(helpers_.size()), std::memory_order_relaxed);
        round_.fetch_add(1, std::memory_order_release);
        round_.notify_all();
    }
    call(context, 0);
    for (int left = working_.load(std::memory_order_acquire); left != 0;
         left = working_.load(std::memory_order_acquire))
        working_.wait(left, std::memory_order_acquire);
}

void Crew::Help(int part) {
    // Starting from 0, not from the current count, lets a helper whose thread begins late still
    // see a round already handed out.
    int round = 0;
    while (true) {
        round_.wait(round, std::memory_order_acquire);
        round = round_.load(std::memory_order_acquire);
        if (stopping_) return;
        call_(context_, part);
        if (working_.fetch_sub(1, std::memory_order_acq_rel) == 1) working_.notify_one();
    }
}

} // namespace redoubt
