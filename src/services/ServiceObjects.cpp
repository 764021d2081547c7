/*
 * Builds the long-lived service objects inside one world build: two single-component objects, the
 * analytics object, and the main object that carries the ad manager and the push manager. It
 * returns references to the parts that the start-up goes on to use.
 */
#include "services/ServiceObjects.h"

#include "platform/scene/World.h"
#include "services/AndroidPlugin.h"
#include "services/FabricVelko.h"
#include "services/FireBaseManager.h"
#include "services/OneSignalManager.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/GUILoadingAd.h"
#include "services/ads/VideoADManager.h"

namespace redoubt {

ServiceObjects BuildServiceObjects(World& world, const ServiceSettings& settings) {
    return world.Build([&] {
        world.Create("AndroidPlugin").Add<AndroidPlugin>().DeveloperPage = settings.DeveloperPage;
        world.Create("FabricVelko").Add<FabricVelko>().FabricID = settings.FabricID;

        Object& analytics = world.Create("Analytics");
        analytics.Add<FireBaseManager>();
        analytics.Add<TarnelAnalytics>();
        world.KeepAcrossLoads(analytics);

        Object& main = world.Create("Services");
        world.KeepAcrossLoads(main);
        Object& waiting = main.AddChild("LoadingAd");
        // The waiting panel begins switched off; GUILoadingAd::Show switches its object on for a
        // request.
        waiting.SetActive(false);

        auto& ads = main.Add<VideoADManager>();
        ads.TestADUnits = settings.TestADUnits;
        // The ad manager opens and closes the panel through this link without testing it, so it
        // must be set before the first rewarded request.
        ads.LoadingAd = waiting.Add<GUILoadingAd>();
        return ServiceObjects{main, ads, main.Add<OneSignalManager>()};
    });
}

} // namespace redoubt
