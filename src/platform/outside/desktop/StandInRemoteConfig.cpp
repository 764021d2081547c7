/*
 * Serves settings from three sets of values: defaults, values fetched from a local file, and
 * active values. A fetch fills only the fetched set; activation copies it over the active one and
 * writes the cache, which the constructor reads back at the next launch. One mutex guards this
 * state, because fetches run on another thread.
 */
#include "platform/outside/desktop/StandInRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/outside/desktop/Delivery.h"
#include "platform/scene/Clock.h"

namespace redoubt {

using nlohmann::json;
using std::chrono::seconds;
using std::chrono::sys_seconds;

StandInRemoteConfig::StandInRemoteConfig(Path folder, const Clock& time) : folder_(std::move(folder)), time_(time) {
    LoadCache();
}

void StandInRemoteConfig::SetDefaults(Values defaults) {
    const std::scoped_lock lock(mutex_);
    defaults_ = std::move(defaults);
}

void StandInRemoteConfig::Fetch(seconds cacheExpiry, std::function<void(FetchTask)> done) {
    // Refresh has returned, and so released the mutex, before `done` runs. `done` may therefore
    // call the other methods, which lock the same non-recursive mutex.
    OnAnotherThread([&] { done(Refresh(cacheExpiry)); });
}

FetchInfo StandInRemoteConfig::LastFetch() const {
    const std::scoped_lock lock(mutex_);
    return info_;
}

void StandInRemoteConfig::ActivateFetched() {
    const std::scoped_lock lock(mutex_);
    active_ = fetched_;
    SaveCache();
}

std::string StandInRemoteConfig::GetString(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    // An active value wins over a default of the same key; a key in neither set throws.
    for (const Values* values : {&active_, &defaults_})
        if (values->contains(key)) return values->at(key);
    throw std::out_of_range(Format("there is no remote setting \"{0}\"", key));
}

FetchTask StandInRemoteConfig::Refresh(seconds cacheExpiry) {
    const std::scoped_lock lock(mutex_);
    const sys_seconds now{seconds(static_cast<std::int64_t>(time_.Calendar()))};
    // With an expiry of 3600 and a time of 10000, a fetch at 7000 is fresh and one at 6400 is not.
    // An expiry of 0 always reads the file again, and so does a fetch time in the future, as after
    // the clock is set back.
    const bool fresh = cached_ && info_.FetchTime <= now && info_.FetchTime > now - cacheExpiry;
    try {
        if (!fresh) ReadSource(now);
        info_.Status = FetchStatus::Success;
        return FetchTask::Completed;
    } catch (const std::exception& failure) {
        Log::Error(Format("{0}: {1}", kSourceName, failure.what()));
        info_.Status = FetchStatus::Failure;
        info_.Failure = FetchFailure::Error;
        return FetchTask::Faulted;
    }
}

void StandInRemoteConfig::ReadSource(sys_seconds now) {
    const bool exists = !folder_.empty() && FileExists(folder_ / kSourceName);
    // Parsing comes before every assignment. If it throws, the earlier values, their fetch time
    // and `cached_` all stay as they were, and Refresh reports the failure.
    fetched_ = exists ? json::parse(ReadFile(folder_ / kSourceName)).get<Values>() : Values();
    cached_ = exists;
    info_.FetchTime = now;
}

void StandInRemoteConfig::LoadCache() {
    if (folder_.empty() || !FileExists(folder_ / kCacheName)) return;
    try {
        const json cache = json::parse(ReadFile(folder_ / kCacheName));
        info_.FetchTime = sys_seconds(seconds(cache.at("fetch_time").get<std::int64_t>()));
        // Cached values are active from the start, without waiting for a fetch.
        active_ = fetched_ = cache.at("values").get<Values>();
        cached_ = true;
    } catch (const std::exception& failure) {
        Log::Warning(Format("{0} is ignored: {1}", kCacheName, failure.what()));
    }
}

void StandInRemoteConfig::SaveCache() const {
    if (folder_.empty()) return;
    // The last read found no source file, so an old cache must go, or the next launch would bring
    // its values back.
    if (!cached_) {
        std::filesystem::remove(folder_ / kCacheName);
        return;
    }
    const json cache{{"fetch_time", info_.FetchTime.time_since_epoch().count()}, {"values", active_}};
    WriteFile(folder_ / kCacheName, cache.dump());
}

} // namespace redoubt
