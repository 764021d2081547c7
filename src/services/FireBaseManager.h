#pragma once

#include <atomic>
#include <string>

#include "platform/outside/AnalyticsService.h"
#include "platform/outside/RemoteConfigService.h"
#include "platform/scene/Component.h"

namespace redoubt {

struct Outside;

/// Starts the analytics and remote-configuration service. The steps after the readiness check run on the service's
/// threads, so they are static and touch nothing but the service and the engine log.
class FireBaseManager : public Component {
public:
    static constexpr const char* kDefaultDatabaseName = "CommonDB.info";

    /// The remote setting "db_name". Throws when the service is missing or has not started.
    static std::string RemoteDatabaseName();

    static inline Ref<FireBaseManager> Me;
    static inline std::atomic<DependencyStatus> dependencyStatus = DependencyStatus::UnavailableOther;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static void InitializeFirebase(const Outside& outside);
    static void GetRemoteConfig(const Outside& outside);
    static void FetchDataAsync(const Outside& outside);
    static void FetchComplete(const Outside& outside, FetchTask fetchTask);
    static void AndroidLog(const std::string& message);
};

} // namespace redoubt
