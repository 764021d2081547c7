#pragma once

#include <memory>

#include "platform/outside/AnalyticsService.h"

namespace redoubt {

class Journal;

/// Stands in for the analytics service: events go to the journal.
class StandInAnalytics final : public AnalyticsService {
public:
    explicit StandInAnalytics(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const std::string& parameter, const EventValue& value) override;

private:
    std::shared_ptr<Journal> journal_;
};

} // namespace redoubt
