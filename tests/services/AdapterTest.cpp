#include <thread>

#include "platform/outside/desktop/StandIns.h"
#include "services/FakeNetworks.h"
#include "services/ServicesFixture.h"

namespace redoubt {
namespace {

// What sets one network apart from the others in these tests. The calls are compared whole and in
// order, so an extra call fails a test too.
struct Row {
    ADSystem Network;
    MarketRegion Region;
    /// The calls of a start and a first load.
    Texts WithoutConsent;
    Texts WithConsent; ///< Empty when consent changes nothing.
    // Ends in "delivered" where the show must use the id that came with the filled ad, and not the
    // zone that was asked for.
    std::string ShowCall;
    // The start of the log line. The error's own text follows it, such as "broken" from a failing
    // fake.
    std::string StartFailure;
    std::string ShowFailure;
};

// GoogleTest also builds the test names from this, so each network needs a distinct name made of
// letters, digits and underscores.
void PrintTo(const Row& row, std::ostream* out) {
    *out << NameOf(row.Network);
}

// clang-format off
const Row kRows[] = {
    {ADSystem::Tapsell, MarketRegion::Iran, {"start key", "load video cached=False"}, {}, "show delivered",
     "KVX## Unable to Tapsell : ", "KVX## Unable to Tapsell : "},
    {ADSystem::Tapligh, MarketRegion::Iran, {"start key test=False", "load video"}, {}, "show video",
     "KVX## Unable to Tapligh : ", "KVX## Unable to Tapligh : "},
    {ADSystem::Deema, MarketRegion::Iran, {"start video autoplay=False", "load"}, {}, "show",
     "KVX## Unable to Deema : ", "KVX## Unable to Deema : "},
    {ADSystem::Rayka, MarketRegion::Iran, {"start", "load video"}, {}, "show video",
     "KVX## Unable to RaykaAD : ", "KVX## Unable to RaykaAD : "},
    {ADSystem::AdMob, MarketRegion::World,
     {"start key", "interstitial full", "load video npa=1"}, {"start key", "interstitial full", "load video"}, "show",
     "Tarnel## Unable to InitAdMob : ", "Tarnel## Unable to ShowAdMobRewardAd : "},
    {ADSystem::VantraAds, MarketRegion::World, {"gdpr false", "start key"}, {"gdpr true", "start key"}, "show video",
     "Tarnel## Unable to InitVantraAds : ", "Tarnel## Unable to ShowVantraRewardAd : "},
    {ADSystem::ChartBoost, MarketRegion::World,
     {"start key video", "behavioral=False", "load"}, {"start key video", "behavioral=True", "load"}, "show",
     "Tarnel## Unable to InitChartBoost : ", "Tarnel## Unable to ShowChartBoostRewardAd : "},
    {ADSystem::ADColony, MarketRegion::World,
     {"start key video consent=0 test=False", "load video"}, {"start key video consent=1 test=False", "load video"},
     "show delivered", "KVX## Unable to InitADColony : ", "KVX## Unable to ShowADColonyRewardAd : "},
};
// clang-format on

class Adapters : public ServicesFixture, public testing::WithParamInterface<Row> {
protected:
    // The region and the network have to be set before Launch, which each test calls later.
    Adapters() {
        store.Region = row.Region;
        database.ADSystems = {row.Network};
    }

    void Start() {
        Launch();
        Ads().InitADSystems();
        VideoADManager::ReloadALLSystems();
    }

    /// Answers on the thread that the real network would use, and lets a frame pass.
    void Answer(const std::function<void()>& answer) {
        // Joining the thread at once means the answer has been given before the frame runs. The
        // frame lets work that was handed over to the game's thread take effect.
        if (fake->AnswersOnItsOwnThread)
            std::thread(answer).join();
        else
            answer();
        engine->Frame();
    }

    bool IsReady() const { return VideoADManager::IsAvailable(row.Network); }

    // Must be declared before fake, whose initializer reads it.
    const Row& row = GetParam();
    std::shared_ptr<FakeNetwork> fake = ConnectFakeNetworks(GetOutside()).at(row.Network);
};

// The value -1 leaves the consent tag unset, which must lead to the same calls as a refusal with
// 0. Only 1 counts as consent.
TEST_P(Adapters, StartAndLoadWithTheirKeysAndTheConsent) {
    for (const int consent : {-1, 0, 1}) {
        NewWorld();
        // The new world has its own connections, so the fake from the constructor would no longer
        // receive any calls.
        fake = ConnectFakeNetworks(GetOutside()).at(row.Network);
        Launch();
        // Set before the networks start, because the consent is part of what they are told then.
        if (consent >= 0) TarnelAnalytics::SetTag("gdpr_consent", consent);
        Ads().InitADSystems();
        VideoADManager::ReloadALLSystems();
        EXPECT_EQ(fake->Calls, consent == 1 && !row.WithConsent.empty() ? row.WithConsent : row.WithoutConsent);
    }
}

TEST_P(Adapters, StayUntouchedInTheOtherRegion) {
    store.Region = row.Region == MarketRegion::Iran ? MarketRegion::World : MarketRegion::Iran;
    Start();
    EXPECT_EQ(fake->Calls, Texts{});
}

// The first round breaks the video off and the second watches it to the end. Only the second pays,
// and only the first leaves the panel open.
TEST_P(Adapters, ShowOnceAndPayOnlyForAWatchedVideo) {
    Start();
    for (const bool watched : {false, true}) {
        VideoADManager::ReloadALLSystems();
        Answer([&] { fake->Fill(); });
        ASSERT_TRUE(IsReady());

        // Forgets the calls of the start and the load, so that the show must be the single call
        // left.
        fake->Calls.clear();
        VideoADManager::ShowRewardVideo(ADReason::WeaponAmmo, 7);
        engine->Run(1);
        EXPECT_EQ(fake->Calls, Texts{row.ShowCall});

        Answer([&] { fake->Finish(watched); });
        EXPECT_EQ(paid, watched ? Texts{"WeaponAmmo 7"} : Texts{});
        EXPECT_EQ(Panel().IsShown(), !watched);
    }
    // The one filled video is used up, and no new one has arrived.
    EXPECT_FALSE(IsReady());
    EXPECT_EQ(Tag("vid_req_WeaponAmmo"), 2);
    EXPECT_EQ(Tag("vid_finish_WeaponAmmo"), 1);
    // The fake of VantraAds reports an unwatched video as failed, and that costs one toast in the
    // first round.
    EXPECT_EQ(toasts, row.Network == ADSystem::VantraAds ? 1 : 0);
}

// A reload while a request is under way must not send another. Once the network has answered that
// it has no ad, a reload asks again.
TEST_P(Adapters, AskAgainAfterNoFill) {
    Start();
    const int first = fake->Count("load");
    if (row.Region == MarketRegion::Iran) VideoADManager::ReloadALLSystems();
    EXPECT_EQ(fake->Count("load"), first) << "a request is outstanding";

    Answer([&] { fake->NoFill(); });
    EXPECT_FALSE(IsReady());
    VideoADManager::ReloadALLSystems();
    // These two get no second load call. The fake of VantraAds records no loads at all, so its
    // count stays at 0.
    const bool loadsByItself = row.Network == ADSystem::Deema || row.Network == ADSystem::VantraAds;
    EXPECT_EQ(fake->Count("load"), loadsByItself ? first : first + 1);
}

TEST_P(Adapters, LogAFailingStartAndNeverGetReady) {
    // Set before the launch, so that already the first recorded call of the start throws.
    fake->Failing = true;
    Launch();
    Ads().InitADSystems();
    EXPECT_EQ(log.Count(row.StartFailure + "broken"), 1);

    VideoADManager::ShowRewardVideo(ADReason::Gold, 0);
    // Runs just past the delay, after which the player gets a toast instead of a video.
    engine->Run(database.ADSystemDelay + 0.1f);
    EXPECT_EQ(toasts, 1);
    EXPECT_FALSE(Panel().IsShown());
}

TEST_P(Adapters, LogAFailingShow) {
    Start();
    Answer([&] { fake->Fill(); });
    // The start and the load have to succeed first, so that the failure comes from the show.
    fake->Failing = true;
    Ads().ShowRewardAd(row.Network);
    EXPECT_EQ(log.Count(row.ShowFailure + "broken"), 1);
}

TEST_P(Adapters, NeverGetReadyWithoutAKeyRow) {
    database.AdSystemKeys = {};
    InstallDesktopStandIns(GetWorld());
    Start();
    engine->Run(2);
    EXPECT_FALSE(IsReady());
    EXPECT_GE(log.Count(row.StartFailure + "there is no key row"), 1);
}

TEST_P(Adapters, PayThroughTheirStandInsAgainAndAgain) {
    StandIns& standIns = InstallDesktopStandIns(GetWorld());
    database.ADSystems = {row.Network, row.Network};
    Launch();
    Ads().InitADSystems();

    for (const bool watched : {true, false, true}) {
        paid.clear();
        VideoADManager::ShowRewardVideo(ADReason::Gold, 0);
        engine->Run(1);
        ASSERT_TRUE(standIns.Ad.IsPlaying());
        EXPECT_EQ(standIns.Ad.Playing().Network, NameOf(row.Network));

        while (!standIns.Ad.CanClose()) engine->Frame();
        // Closes the ad as soon as that is allowed but before its end, which must not pay. A
        // watched ad runs to its end in the next line.
        if (!watched) standIns.Ad.Close();
        engine->Run(PlaceholderAd::kLength);
        EXPECT_EQ(paid, watched ? Texts{"Gold 0"} : Texts{});
        EXPECT_FALSE(standIns.Ad.IsPlaying() || Panel().IsShown());
    }
    EXPECT_EQ(toasts, 0);
    EXPECT_EQ(log.Count("Unable"), 0);
}

INSTANTIATE_TEST_SUITE_P(Every, Adapters, testing::ValuesIn(kRows), testing::PrintToStringParamName());

} // namespace
} // namespace redoubt
