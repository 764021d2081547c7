#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace redoubt {

/// How the task of a fetch ended.
enum class FetchTask { Completed, Canceled, Faulted };

enum class FetchStatus { Pending, Success, Failure };
enum class FetchFailure { Other, Throttled, Error };

/// The state of the last fetch.
struct FetchInfo {
    FetchStatus Status = FetchStatus::Pending;
    FetchFailure Failure = FetchFailure::Other;
    std::chrono::sys_seconds FetchTime{};
    std::chrono::sys_seconds ThrottledUntil{};
};

/// Text settings that the maker can change without a new build. Any thread may call it.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values defaults) = 0;
    /// Values fetched less than `cacheExpiry` ago come from the device's cache. Answers on a worker thread.
    virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchTask)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// From now on, and in later launches, reads give the fetched values.
    virtual void ActivateFetched() = 0;
    /// Throws for a key with neither an active value nor a default.
    virtual std::string GetString(const std::string& key) const = 0;
};

} // namespace redoubt
