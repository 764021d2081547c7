/*
 * Lets a client cache and show videos by zone. It takes ownership of one listener in Initialize
 * and reports what became of those requests by calling that listener.
 */
#pragma once

#include <memory>
#include <string>

namespace redoubt {

/// What Rayka reports, on the network's own thread.
class RaykaListener {
public:
    virtual ~RaykaListener() = default;

    virtual void onVideoFail() = 0;
    virtual void onVideoReady() = 0;
    virtual void onVideoResult(bool completed) = 0;

    // The events from here on have empty bodies, so a listener overrides just those it needs,
    // while the three above must be implemented.
    virtual void onVideoClick() {}
    virtual void onVideoRequest() {}
    virtual void onVideoStart() {}
    virtual void onPopupClick() {}
    virtual void onPopupClose() {}
    virtual void onPopupFail() {}
    virtual void onPopupReady() {}
    virtual void onPopupRequest() {}
    virtual void onPopupShow() {}
};

/// The Rayka plug-in.
class RaykaNetwork {
public:
    virtual ~RaykaNetwork() = default;

    virtual void Initialize(std::unique_ptr<RaykaListener> listener) = 0;
    virtual void CacheVideo(const std::string& zone) = 0;
    virtual void ShowVideo(const std::string& zone) = 0;
};

} // namespace redoubt
