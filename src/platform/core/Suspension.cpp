#include "platform/core/Suspension.h"

#include <cmath>
#include <ctime>

namespace redoubt {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

int SecondsSuspended() {
    // In this order, a pause between the two readings cannot pass for sleep.
    const double sinceBoot = Read(CLOCK_BOOTTIME);
    return static_cast<int>(std::lround(sinceBoot - Read(CLOCK_MONOTONIC)));
}

} // namespace redoubt
