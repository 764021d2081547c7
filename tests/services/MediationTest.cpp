/*
 * Drives the ad manager through fake networks that record calls and answer only on request, while
 * engine time is stepped by hand. A test sets the region and database, starts the services, asks
 * for a video, then runs the engine to just before and just after a deadline. Payments, toasts,
 * tags and log lines collected by the fixture show the outcome. The fakes belong to one world, so
 * a test that makes a new world must connect new fakes before it starts the services.
 */
#include <thread>

#include "platform/outside/Device.h"
#include "platform/outside/desktop/StandIns.h"
#include "services/FakeNetworks.h"
#include "services/ServicesFixture.h"

namespace redoubt {
namespace {

using enum ADSystem;

class Mediation : public ServicesFixture {
protected:
    // The network order has to be in the database before `Launch` installs it, and the networks
    // are started last, once the manager exists.
    void Start(Table<ADSystem> order, const ServiceSettings& settings = {}) {
        database.ADSystems = std::move(order);
        Launch(settings);
        Ads().InitADSystems();
    }

    static void AskForGold() { VideoADManager::ShowRewardVideo(ADReason::Gold, 0); }

    // Initialised after the base constructor has made the first world, so there is already an
    // `Outside` to connect to.
    FakeNetworks fakes = ConnectFakeNetworks(GetOutside());
};

// No fake fills here, so each network uses up its whole delay of 3 seconds. Checks fall at 2.8 and
// 3.05 seconds for the first network and at 5.85 and 6.1 for the second. Of the five entries in
// the list, `None` and the networks of the other region take no time at all.
TEST_F(Mediation, GivesEachNetworkOfTheRegionItsDelayInOrderAndThenGivesUp) {
    const struct {
        MarketRegion Region;
        std::vector<ADSystem> Waterfall;
        const char* Reload;
    } regions[] = {
        {MarketRegion::World, {ChartBoost, AdMob}, "VantraAds:False;AdMob:False;AdColony:False;ChartBoost:False"},
        {MarketRegion::Iran, {Tapsell, Deema}, "Tapsell:False;Tapligh:False;Deema:False;Rayka:False"},
    };
    for (const auto& region : regions) {
        NewWorld();
        fakes = ConnectFakeNetworks(GetOutside());
        store.Region = region.Region;
        toasts = 0;
        Start({Tapsell, ChartBoost, None, Deema, AdMob});
        // Counted after `Start`, so that reload lines logged during the start are left out of the
        // two expected below.
        const int reloads = log.Count(region.Reload);
        AskForGold();
        for (const ADSystem expected : region.Waterfall) {
            engine->Run(2.8f);
            EXPECT_EQ(Panel().CurAdSystem, expected);
            EXPECT_TRUE(Panel().IsShown());
            engine->Run(0.25f);
        }
        EXPECT_FALSE(Panel().IsShown());
        EXPECT_EQ(toasts, 1);
        EXPECT_EQ(log.Count(region.Reload) - reloads, 2);
    }
}

// AdMob stays silent and ChartBoost is ready, but its turn comes only after AdMob's 3 seconds:
// nothing at 2.9, a show at 3.1. With `ExclusiveAd` the request ends there with a toast instead.
// `toasts` is not reset between the two worlds, so the non-exclusive case has to run first and
// leave it at 0.
TEST_F(Mediation, ReachesALaterNetworkUnlessTheFirstIsExclusive) {
    for (const bool exclusive : {false, true}) {
        NewWorld();
        fakes = ConnectFakeNetworks(GetOutside());
        database.ExclusiveAd = exclusive;
        Start({AdMob, ChartBoost});
        fakes[ChartBoost]->Fill();
        AskForGold();
        engine->Run(2.9f);
        EXPECT_EQ(fakes[ChartBoost]->Count("show"), 0);
        engine->Run(0.2f);
        EXPECT_EQ(fakes[ChartBoost]->Count("show"), exclusive ? 0 : 1);
        EXPECT_EQ(toasts, exclusive ? 1 : 0);
    }
}

// A request without a reason is still counted in its tag, but opens no panel and gives no toast.
// With an empty list the panel stays for one delay, open at 2.9 seconds and closed at 3.1.
// VantraAds has a video ready but is not in the list, so it must not be shown.
TEST_F(Mediation, WaitsOneDelayOnAnEmptyListAndNotAtAllForNoReason) {
    Start({});
    fakes[VantraAds]->Fill();
    VideoADManager::ShowRewardVideo(ADReason::None, 0);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_EQ(Tag("vid_req_None"), 1);

    AskForGold();
    engine->Run(2.9f);
    EXPECT_TRUE(Panel().IsShown());
    engine->Run(0.2f);
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(fakes[VantraAds]->Count("show"), 0);
    EXPECT_EQ(Tag("vid_req_Gold"), 1);
}

// With the time scale at 0 the wait for a network stands still, so after 30 seconds the panel is
// still on the first one. The limit after a show does run during the pause: open at 4.9 seconds,
// closed at 5.1. Closing the panel must not drop the request, because the video may finish later
// and still has to pay.
TEST_F(Mediation, ClosesFiveSecondsOfPauseAfterAShowAndStillPaysLater) {
    Start({VantraAds, AdMob});
    GetWorld().Time.Scale = 0;
    AskForGold();
    engine->Run(30);
    EXPECT_TRUE(Panel().IsShown()) << "nothing is showing yet";
    EXPECT_EQ(Panel().CurAdSystem, VantraAds);

    fakes[VantraAds]->Fill();
    AskForGold();
    engine->Run(4.9f);
    EXPECT_TRUE(Panel().IsShown());
    engine->Run(0.2f);
    EXPECT_FALSE(Panel().IsShown());

    fakes[VantraAds]->Finish(true);
    EXPECT_EQ(paid, Texts{"Gold 0"});
    EXPECT_EQ(toasts, 0);
}

TEST_F(Mediation, PaysWhatTheLatestRequestWasFor) {
    Start({ADColony});
    // The id equals the reason's number, so "Money 2" proves that both come from the same request.
    // Reason 0 is `None` and pays nothing, and neither does the interstitial at the end, although
    // a reward was requested before it.
    for (int reason = 0; reason <= int(ADReason::SpinWheel); ++reason) {
        VideoADManager::ShowRewardVideo(ADReason(reason), reason);
        fakes[ADColony]->Finish(true);
    }
    VideoADManager::ShowInterstital();
    fakes[ADColony]->Finish(true);
    EXPECT_EQ(paid, (Texts{"Gold 1", "Money 2", "Energy 3", "WeaponAmmo 4", "EquipmentAmmo 5", "spin"}));
}

TEST_F(Mediation, ShowsAndReloadsInterstitialsOnTheDatabasesNetwork) {
    for (const ADSystem network : {AdMob, ChartBoost, VantraAds}) {
        NewWorld();
        const PlaceholderAd& ad = InstallDesktopStandIns(GetWorld()).Ad;
        database.IntADSystem = network;
        Start({});
        for (int view = 0; view < 2; ++view) {
            // Longer than one placeholder ad, so the first view has ended before the second is
            // asked for. The second one playing shows that the network was loaded again.
            engine->Run(PlaceholderAd::kLength + 1);
            VideoADManager::ShowInterstital();
            // VantraAds plays no interstitial, yet its two requests are counted below like those
            // of the others.
            EXPECT_EQ(ad.IsPlaying() ? ad.Playing().Network : "", network == VantraAds ? "" : NameOf(network));
            EXPECT_FALSE(Panel().IsShown());
        }
        EXPECT_EQ(Tag("vid_req_Interstitial"), 2);
        EXPECT_EQ(Tag("vid_finish_Interstitial"), 0);
    }
}

TEST_F(Mediation, TestUnitsReplaceTheDatabasesKeys) {
    Start({}, {.TestADUnits = true});
    VideoADManager::ReloadALLSystems();
    // The whole list is compared, so a call with the fixture's own "key", "video" or "full" would
    // fail the test.
    EXPECT_EQ(fakes[AdMob]->Calls, (Texts{"start test-app", "interstitial test-full", "load test-video npa=1"}));
    EXPECT_THAT(fakes[ADColony]->Calls.front(), testing::EndsWith("test=True"));
}

TEST_F(Mediation, LeavesRaykaOutOnApi28) {
    struct Phone : Device {
        std::string OperatingSystem() const override { return "Android OS 9 / API-28 (PPR1)"; }
        void OpenUrl(const std::string&) override {}
        PluginClass* FindClass(const std::string&) override { return nullptr; }
        void SetMessageReceiver(const std::string&, MessageReceiver) override {}
    };
    // Connected before `Start`, because the networks are started there and Rayka must already be
    // ruled out by then.
    GetOutside().ThisDevice.Connect(std::make_shared<Phone>());
    store.Region = MarketRegion::Iran;
    Start({Rayka});
    VideoADManager::ReloadALLSystems();
    VideoADManager::ReloadALLSystems();
    EXPECT_EQ(fakes[Rayka]->Calls, Texts{});
    // One line in all, although the start is followed by two reloads.
    EXPECT_EQ(log.Count("KVX## Unable to RaykaAD : "), 1);
}

// A network may answer on a thread of its own, but its effects must show only in the next frame,
// on the engine's thread. The first part joins the thread before looking, so the result is
// certain. The second part lets answers arrive while frames run.
TEST_F(Mediation, CallbacksFromOtherThreadsWaitForTheNextFrame) {
    constexpr int kViews = 100;
    for (const ADSystem network : {Deema, Rayka, AdMob}) {
        NewWorld();
        fakes = ConnectFakeNetworks(GetOutside());
        FakeNetwork& fake = *fakes[network];
        store.Region = network == AdMob ? MarketRegion::World : MarketRegion::Iran;
        Start({network});
        AskForGold();
        engine->Frame();
        paid.clear();
        // Clears what the start and the request logged, so that the comparison with an empty list
        // below sees only the thread's effects.
        log.Lines.clear();

        std::thread([&] {
            fake.Finish(true);
            // The fill comes after the finish, so the network must end up available. Run the other
            // way round, the finish would come last.
            if (network != AdMob) fake.Fill();
        }).join();
        EXPECT_FALSE(VideoADManager::IsAvailable(network));
        EXPECT_EQ(paid, Texts{});
        EXPECT_EQ(log.Lines, Texts{});
        engine->Frame();
        EXPECT_EQ(paid, Texts{"Gold 0"});
        EXPECT_EQ(VideoADManager::IsAvailable(network), network != AdMob) << "they run in the order they came";

        // Now while frames run, for a race detector to watch.
        std::atomic<bool> done = false;
        const std::jthread theirs([&] {
            for (int view = 0; view < kViews; ++view) {
                fake.Fill();
                fake.Finish(true);
                std::this_thread::yield();
            }
            done = true;
        });
        while (!done) {
            // Reads the availability on this thread while the other one is sending the answers
            // that change it.
            VideoADManager::AnyADSystemAvailable();
            engine->Frame();
        }
        // Answers can arrive after the loop's last frame and before `done` is seen. This frame
        // handles them, which makes the count exact: 100 views and the one from the first part
        // give 101.
        engine->Frame();
        EXPECT_EQ(Tag("vid_finish_Gold"), kViews + 1);
    }
}

} // namespace
} // namespace redoubt
