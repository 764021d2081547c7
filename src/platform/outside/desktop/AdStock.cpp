/*
 * Takes one advertisement from loading to loaded to shown: Load queues a delayed answer, and Show
 * hands the advertisement to the shared player and empties the place.
 */
#include "platform/outside/desktop/AdStock.h"

#include <stdexcept>
#include <utility>

#include "platform/outside/desktop/StandIns.h"

namespace redoubt {

void AdStock::Load(std::function<void()> loaded) {
    if (!started_) throw std::runtime_error("the network was not started");
    if (std::exchange(loading_, true)) return;
    standIns_.Answers.After(kLoadSeconds, [this, loaded = std::move(loaded)] {
        loading_ = false;
        loaded_ = true;
        if (loaded) loaded();
    });
}

void AdStock::Show(std::function<void(bool)> ended) {
    if (!loaded_) throw std::runtime_error("no advertisement is loaded");
    standIns_.Ad.Play(source_, std::move(ended));
    // Cleared after Play returns, so a Play that throws leaves the advertisement loaded.
    loaded_ = false;
}

} // namespace redoubt
