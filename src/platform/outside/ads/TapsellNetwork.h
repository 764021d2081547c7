#pragma once

#include <functional>
#include <string>

namespace redoubt {

/// An advertisement that a request delivered.
struct TapsellAd {
    std::string ZoneId;
};

/// The ways a request can end.
struct TapsellOutcomes {
    std::function<void(TapsellAd)> AdAvailable;
    std::function<void()> NoAdAvailable;
    std::function<void()> Error;
    std::function<void(std::string zoneId)> NoNetwork;
    std::function<void()> Expiring;
};

/// How a video is presented.
struct TapsellShowOptions {
    bool BackDisabled = false;
    bool ImmersiveMode = false;
    bool LockedToLandscape = false;
    bool ShowDialog = false; ///< Asks the player before a video is left early.
};

/// The Tapsell client. It calls back on the main thread.
class TapsellNetwork {
public:
    virtual ~TapsellNetwork() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual void SetRewardListener(std::function<void(bool completed, bool rewarded)> listener) = 0;
    virtual void RequestAd(const std::string& zoneId, bool cached, TapsellOutcomes outcomes) = 0;
    virtual void ShowAd(const TapsellAd& ad, const TapsellShowOptions& options) = 0;
};

} // namespace redoubt
