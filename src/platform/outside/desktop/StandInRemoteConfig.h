#pragma once

#include <mutex>

#include "platform/core/Files.h"
#include "platform/outside/RemoteConfigService.h"

namespace redoubt {

struct Clock;

/// Stands in for the remote-configuration service. The "remote" values are an optional file in the data folder that
/// holds one JSON object of strings.
class StandInRemoteConfig final : public RemoteConfigService {
public:
    static constexpr const char* kSourceName = "remote-config.json";
    static constexpr const char* kCacheName = "remote-config.cache";

    /// With an empty folder there are only the defaults.
    StandInRemoteConfig(Path folder, const Clock& time);

    void SetDefaults(Values defaults) override;
    void Fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchTask)> done) override;
    FetchInfo LastFetch() const override;
    void ActivateFetched() override;
    std::string GetString(const std::string& key) const override;

private:
    FetchTask Refresh(std::chrono::seconds cacheExpiry);
    void ReadSource(std::chrono::sys_seconds now);
    void LoadCache();
    void SaveCache() const;

    Path folder_;
    const Clock& time_;
    mutable std::mutex mutex_;
    Values defaults_, fetched_, active_;
    FetchInfo info_;
    /// `fetched_` was read from the file at `info_.FetchTime`. A missing file is not cached, so a new one counts at
    /// the next launch.
    bool cached_ = false;
};

} // namespace redoubt
