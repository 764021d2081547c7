#pragma once

#include <functional>
#include <string>

namespace redoubt {

enum class ChartBoostConsent { NoBehavioral, YesBehavioral };

/// Where in the game an advertisement appears.
enum class ChartBoostLocation { Default, HomeScreen };

/// What ChartBoost reports.
struct ChartBoostHandlers {
    std::function<void()> RewardedVideoFailedToLoad;
    std::function<void(ChartBoostLocation, int reward)> RewardedVideoCompleted;
    std::function<void()> InterstitialClosed;
};

/// The ChartBoost client. It calls back on the main thread.
class ChartBoostNetwork {
public:
    virtual ~ChartBoostNetwork() = default;

    virtual void Create(const std::string& appId, const std::string& appSignature) = 0;
    virtual void SetHandlers(ChartBoostHandlers handlers) = 0;
    virtual void SetDataUseConsent(ChartBoostConsent consent) = 0;

    virtual void CacheRewardedVideo(ChartBoostLocation location) = 0;
    virtual bool HasRewardedVideo(ChartBoostLocation location) const = 0;
    virtual void ShowRewardedVideo(ChartBoostLocation location) = 0;

    virtual void CacheInterstitial(ChartBoostLocation location) = 0;
    /// Does nothing when none is cached.
    virtual void ShowInterstitial(ChartBoostLocation location) = 0;
};

} // namespace redoubt
