#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace redoubt {

/// Whether the device has what the analytics and remote-configuration services need.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

using EventValue = std::variant<std::int64_t, double, std::string>;

/// The analytics service. Any thread may call it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Answers on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const EventValue& value) = 0;
};

} // namespace redoubt
