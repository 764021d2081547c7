#pragma once

#include <functional>

#include "platform/outside/desktop/PlaceholderAd.h"

namespace redoubt {

class StandIns;

/// What the stand-in networks have in common: a place for one advertisement that is loaded and then shown once.
class AdStock {
public:
    static constexpr float kLoadSeconds = 0.4f;

    AdStock(StandIns& standIns, PlaceholderAd::Source source) : standIns_(standIns), source_(std::move(source)) {}

    /// Nothing loads for a network that was given no keys.
    void Start() { started_ = true; }
    /// Throws before `Start`. A load while one is outstanding joins that one.
    void Load(std::function<void()> loaded = {});
    bool IsLoaded() const { return loaded_; }
    /// Throws when nothing is loaded.
    void Show(std::function<void(bool watched)> ended);

private:
    StandIns& standIns_;
    PlaceholderAd::Source source_;
    bool started_ = false;
    bool loading_ = false;
    bool loaded_ = false;
};

} // namespace redoubt
