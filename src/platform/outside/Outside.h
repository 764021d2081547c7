#pragma once

#include <memory>
#include <stdexcept>

namespace redoubt {

class ADColonyNetwork;
class AdMobNetwork;
class AnalyticsService;
class ChartBoostNetwork;
class DeemaNetwork;
class Device;
class PushService;
class RaykaNetwork;
class RemoteConfigService;
class TaplighNetwork;
class TapsellNetwork;
class VantraNetwork;
class World;

/// The place of one outside service. Calling through an empty one throws, like any other failure of a service.
template <class Service>
class ServiceSlot {
public:
    void Connect(std::shared_ptr<Service> service) { service_ = std::move(service); }

    explicit operator bool() const { return service_ != nullptr; }
    Service* operator->() const { return &**this; }
    Service& operator*() const {
        if (!service_) throw std::runtime_error("the service is not connected");
        return *service_;
    }

private:
    std::shared_ptr<Service> service_;
};

/// The world's outside services. They are connected before the first scene is built and not changed afterwards.
/// Any call into one may throw. A service finishes its threads before it is destroyed.
struct Outside {
    explicit Outside(World&) {}

    ServiceSlot<Device> ThisDevice;
    ServiceSlot<PushService> Push;
    ServiceSlot<RemoteConfigService> RemoteConfig;
    ServiceSlot<AnalyticsService> Analytics;

    ServiceSlot<TapsellNetwork> Tapsell;
    ServiceSlot<TaplighNetwork> Tapligh;
    ServiceSlot<DeemaNetwork> Deema;
    ServiceSlot<RaykaNetwork> Rayka;
    ServiceSlot<AdMobNetwork> AdMob;
    ServiceSlot<VantraNetwork> VantraAds;
    ServiceSlot<ChartBoostNetwork> ChartBoost;
    ServiceSlot<ADColonyNetwork> ADColony;
};

} // namespace redoubt
