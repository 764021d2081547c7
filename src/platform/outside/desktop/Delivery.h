#pragma once

#include <functional>
#include <map>

namespace redoubt {

struct Clock;

/// Gives the stand-ins' answers the delay that a real service's would have.
class Delivery {
public:
    explicit Delivery(const Clock& time) : time_(time) {}

    /// In real time, and never within this call.
    void After(float seconds, std::function<void()> answer);
    /// Once per frame.
    void Update();

private:
    const Clock& time_;
    std::multimap<double, std::function<void()>> due_;
};

/// Answers from a thread of its own, as some real services do, and waits for it, so that a run stays repeatable.
void OnAnotherThread(const std::function<void()>& answer);

} // namespace redoubt
