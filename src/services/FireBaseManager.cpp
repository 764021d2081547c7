/*
 * Brings up analytics and remote configuration as a chain of callbacks. OnCreate asks for a
 * dependency check, and only an Available answer leads on to the first event, the defaults and a
 * fetch, whose completion activates the new values. Each stage has its own guard, because a
 * callback runs after the guard around its registration has ended. RemoteDatabaseName reads the
 * setting this chain supplies.
 */
#include "services/FireBaseManager.h"

#include <fmt/chrono.h>

#include "platform/outside/Outside.h"
#include "platform/scene/World.h"
#include "services/Guarded.h"

namespace redoubt {
namespace {

constexpr const char* kDatabaseNameKey = "db_name";
constexpr std::chrono::hours kCacheExpiry{2};

std::string NameOf(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

std::string Describe(FetchTask task) {
    switch (task) {
    case FetchTask::Canceled: return "Fetch canceled.";
    case FetchTask::Faulted: return "Fetch encountered an error.";
    case FetchTask::Completed: break;
    }
    return "Fetch completed successfully!";
}

// Takes whole seconds since the Unix epoch, so zero gives "1970-01-01 00:00:00 UTC".
std::string TextOf(std::chrono::sys_seconds time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(std::time_t{time.time_since_epoch().count()}));
}

} // namespace

std::string FireBaseManager::RemoteDatabaseName() {
    if (!Me) throw std::runtime_error("remote configuration has not started");
    return Me->System<Outside>().RemoteConfig->GetString(kDatabaseNameKey);
}

void FireBaseManager::OnCreate() {
    Me = this;
    GetWorld().KeepAcrossLoads(Owner());
    const Outside& outside = System<Outside>();
    Guarded("KVX## Unable to CheckDependencies : ", [&] {
        // The callback captures the services by reference and not the component, so they must
        // outlive any check or fetch still under way.
        outside.Analytics->CheckDependencies([&outside](DependencyStatus status) {
            dependencyStatus = status;
            if (status == DependencyStatus::Available)
                InitializeFirebase(outside);
            else
                Log::Error("The analytics service's dependencies are not all resolved: " + NameOf(status));
        });
    });
}

void FireBaseManager::OnDestroy() {
    // Back to the initial value, so the status no longer reports Available once the component is
    // gone.
    dependencyStatus = DependencyStatus::UnavailableOther;
}

void FireBaseManager::InitializeFirebase(const Outside& outside) {
    Guarded("KVX## Unable to InitializeFirebase : ", [&] {
        outside.Analytics->LogEvent("InitFireBase", "Success", std::int64_t{1});
        AndroidLog("The analytics service is initialised.");
        // The defaults go in before the fetch starts, so the database name has a value to fall
        // back on if the fetch brings none.
        GetRemoteConfig(outside);
        FetchDataAsync(outside);
    });
}

void FireBaseManager::GetRemoteConfig(const Outside& outside) {
    Guarded("KVX## Unable to GetRemoteConfig : ", [&] {
        outside.RemoteConfig->SetDefaults({{kDatabaseNameKey, kDefaultDatabaseName}});
    });
}

void FireBaseManager::FetchDataAsync(const Outside& outside) {
    Guarded("KVX## Unable to FetchDataAsync : ", [&] {
        AndroidLog("Fetching data...");
        outside.RemoteConfig->Fetch(kCacheExpiry, [&outside](FetchTask task) { FetchComplete(outside, task); });
    });
}

// The task only chooses the first log line. What happens next depends on the service's record of
// its last fetch, so a task that completed can still be reported as throttled.
void FireBaseManager::FetchComplete(const Outside& outside, FetchTask fetchTask) {
    Guarded("KVX## Unable to FetchComplete : ", [&] {
        AndroidLog(Describe(fetchTask));
        const FetchInfo info = outside.RemoteConfig->LastFetch();
        if (info.Status == FetchStatus::Success) {
            // Fetched values are not served by reads until they are activated.
            outside.RemoteConfig->ActivateFetched();
            AndroidLog("Remote data loaded and ready (last fetch time " + TextOf(info.FetchTime) + ").");
        } else if (info.Status == FetchStatus::Pending) {
            AndroidLog("Latest Fetch call still pending.");
        } else if (info.Failure == FetchFailure::Throttled) {
            AndroidLog("Fetch throttled until " + TextOf(info.ThrottledUntil));
        } else if (info.Failure == FetchFailure::Error) {
            AndroidLog("Fetch failed for unknown reason");
        }
    });
}

// Writes to the engine log and not to a toast, since the callers may be on the service's threads.
void FireBaseManager::AndroidLog(const std::string& message) {
    Log::Info(message);
}

} // namespace redoubt
