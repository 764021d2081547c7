#pragma once

#include <functional>
#include <string>

namespace redoubt {

/// What a Deema video reports, on the network's own thread.
struct DeemaCallbacks {
    std::function<void(bool completed)> Complete;
    std::function<void(std::string message)> Error;
    std::function<void()> Ready;
};

/// The video of one placement. After a view it prepares the next one by itself.
class DeemaVideoAd {
public:
    virtual ~DeemaVideoAd() = default;

    /// Prepares the video, and plays it only if it was built with autoplay.
    virtual void Show() = 0;
    virtual void Play() = 0;
};

/// The Deema client.
class DeemaNetwork {
public:
    virtual ~DeemaNetwork() = default;

    /// The video belongs to the network.
    virtual DeemaVideoAd& BuildVideo(const std::string& placementId, DeemaCallbacks callbacks, bool autoplay) = 0;
};

} // namespace redoubt
