#pragma once

#include <functional>
#include <map>
#include <string>

namespace redoubt {

/// One request for an advertisement.
struct AdMobRequest {
    std::map<std::string, std::string> Extras;
};

/// The identifiers of an app and its two units.
struct AdMobIds {
    std::string App;
    std::string RewardedUnit;
    std::string InterstitialUnit;
};

/// What either kind of advertisement reports, on the network's own thread.
struct AdMobHandlers {
    std::function<void()> Loaded;
    std::function<void(std::string message)> FailedToLoad;
    std::function<void()> Opening;
    std::function<void()> Closed;
    std::function<void()> LeavingApplication;
};

/// What a rewarded video reports besides.
struct AdMobRewardHandlers {
    std::function<void()> Started;
    std::function<void(double amount, std::string type)> Rewarded;
};

/// A full-screen advertisement that is loaded, then shown once.
class AdMobAd {
public:
    virtual ~AdMobAd() = default;

    virtual void SetHandlers(AdMobHandlers handlers) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The network's one rewarded video.
class AdMobRewardedVideo : public virtual AdMobAd {
public:
    virtual void SetRewardHandlers(AdMobRewardHandlers handlers) = 0;
    virtual void Load(const AdMobRequest& request, const std::string& unitId) = 0;
};

/// The interstitial of one unit.
class AdMobInterstitial : public virtual AdMobAd {
public:
    virtual void Load(const AdMobRequest& request) = 0;
};

/// The AdMob client. The advertisements belong to it.
class AdMobNetwork {
public:
    virtual ~AdMobNetwork() = default;

    /// The identifiers that the network publishes for testing.
    virtual AdMobIds TestIds() const = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual AdMobRequest NewRequest() = 0;
    virtual AdMobRewardedVideo& RewardedVideo() = 0;
    virtual AdMobInterstitial& CreateInterstitial(const std::string& unitId) = 0;
};

} // namespace redoubt
