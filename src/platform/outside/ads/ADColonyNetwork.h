#pragma once

#include <functional>
#include <string>

namespace redoubt {

/// An advertisement that a request delivered.
struct ADColonyAd {
    std::string ZoneId;
};

/// Settings for the whole app.
struct ADColonyOptions {
    bool Landscape = false;
    bool ConsentRequired = false;
    bool TestMode = false;
    std::string ConsentString;
};

/// What ADColony reports.
struct ADColonyHandlers {
    std::function<void(std::string zoneId)> RequestFailed;
    std::function<void(ADColonyAd)> RequestFilled;
    std::function<void(ADColonyAd)> Expiring;
    std::function<void(std::string zoneId, bool success, std::string rewardName, int amount)> RewardGranted;
};

/// The ADColony client. It calls back on the main thread.
class ADColonyNetwork {
public:
    virtual ~ADColonyNetwork() = default;

    virtual void Configure(const std::string& appId, const ADColonyOptions& options, const std::string& zoneId) = 0;
    virtual void SetHandlers(ADColonyHandlers handlers) = 0;
    virtual void RequestAd(const std::string& zoneId) = 0;
    virtual void ShowAd(const ADColonyAd& ad) = 0;
};

} // namespace redoubt
