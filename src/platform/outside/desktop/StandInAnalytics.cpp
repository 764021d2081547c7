/*
 * Reports the dependencies as available and writes each event to the journal as a name with one
 * parameter.
 */
#include "platform/outside/desktop/StandInAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/outside/desktop/Delivery.h"
#include "platform/outside/desktop/Journal.h"

namespace redoubt {

void StandInAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // The answer runs on another thread but has returned before this method does, so capturing by
    // reference holds.
    OnAnotherThread([&] { done(DependencyStatus::Available); });
}

void StandInAnalytics::LogEvent(const std::string& name, const std::string& parameter, const EventValue& value) {
    nlohmann::ordered_json event;
    event["name"] = name;
    std::visit([&](const auto& held) { event["parameters"][parameter] = held; }, value);
    journal_->Append("event", event);
}

} // namespace redoubt
