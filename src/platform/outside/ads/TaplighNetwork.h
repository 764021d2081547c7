#pragma once

#include <functional>
#include <string>

namespace redoubt {

/// How a show ended. The network may send numbers beyond these.
enum class TaplighResult {
    NoInternetAccess,
    BadTokenUsed,
    NoAdReady,
    InternalError,
    TokenExpired,
    AdClicked,
    ImageClosed,
    VideoClosedAfterFullView,
    VideoClosedOnView,
    SkipAndClicked,
    SkipAndClosed,
};

/// What Tapligh reports.
struct TaplighListeners {
    std::function<void(TaplighResult, std::string token)> AdResult;
    std::function<void(std::string reward)> RewardReady;
    std::function<void(std::string unit, std::string token)> LoadReady;
    std::function<void(std::string zone, std::string errorName)> LoadError;
};

/// The Tapligh client. It calls back on the main thread.
class TaplighNetwork {
public:
    virtual ~TaplighNetwork() = default;

    virtual void Initialize(const std::string& token, bool testMode) = 0;
    virtual void SetListeners(TaplighListeners listeners) = 0;
    virtual void LoadAd(const std::string& unitCode) = 0;
    virtual void ShowAd(const std::string& unitCode) = 0;
};

} // namespace redoubt
