/*
 * Holds answers sorted by the real time they fall due, and hands out in Update those whose time
 * has passed.
 */
#include "platform/outside/desktop/Delivery.h"

#include <thread>

#include "platform/core/Log.h"
#include "platform/scene/Clock.h"

namespace redoubt {

void Delivery::After(float seconds, std::function<void()> answer) {
    due_.emplace(time_.RealExact + seconds, std::move(answer));
}

void Delivery::Update() {
    // Strictly earlier, so a zero delay waits until the clock moves on. An answer leaves the map
    // before it runs, so it may queue another.
    while (!due_.empty() && due_.begin()->first < time_.RealExact)
        Log::Guard("a stand-in's answer", due_.extract(due_.begin()).mapped());
}

void OnAnotherThread(const std::function<void()>& answer) {
    std::thread([&] { Log::Guard("a stand-in's thread", answer); }).join();
}

} // namespace redoubt
