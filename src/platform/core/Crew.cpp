#include "platform/core/Crew.h"

#include <algorithm>

namespace redoubt {

Crew::Crew(int threads) {
    for (int part = 1; part < std::max(threads, 1); ++part)
        helpers_.emplace_back([this, part](std::stop_token stop) { Help(stop, part); });
}

void Crew::Run(const void* context, Call call) {
    if (!helpers_.empty()) {
        const std::scoped_lock lock(mutex_);
        context_ = context;
        call_ = call;
        working_ = static_cast<int>(helpers_.size());
        ++round_;
    }
    woken_.notify_all();
    call(context, 0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return working_ == 0; });
}

void Crew::Help(std::stop_token stop, int part) {
    int round = 0;
    while (true) {
        std::unique_lock lock(mutex_);
        if (!woken_.wait(lock, stop, [&] { return round_ != round; })) return;
        round = round_;
        lock.unlock();
        call_(context_, part);
        lock.lock();
        if (--working_ == 0) done_.notify_one();
    }
}

} // namespace redoubt
