#include "platform/outside/desktop/Journal.h"
#include "platform/outside/desktop/StandInRemoteConfig.h"
#include "platform/outside/desktop/StandIns.h"
#include "services/FireBaseManager.h"
#include "services/OneSignalManager.h"
#include "services/ServicesFixture.h"

namespace redoubt {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr double kHour = 3600;
constexpr double kTuesday = 1875373389; // 2029-06-05 17:03:09 UTC

class Launches : public ServicesFixture {
protected:
    // Ends the running launch, so objects from an earlier call must not be used afterwards. The
    // calendar is set on the new world before any service starts and can read it.
    ServiceObjects LaunchAt(double calendar) {
        NewWorld(folder.Location());
        GetWorld().Time.CalendarAtStart = calendar;
        InstallDesktopStandIns(GetWorld());
        return Launch();
    }

    // Each call is a complete restart, so a value that outlasts it must have come from the folder.
    std::string DatabaseNameAt(double calendar) {
        LaunchAt(calendar);
        return FireBaseManager::RemoteDatabaseName();
    }

    std::string Sent() const { return ReadFile(folder / Journal::kFileName); }
    void Publish(std::string_view text) { WriteFile(folder / StandInRemoteConfig::kSourceName, text); }
};

using Push = Launches;
using RemoteConfig = Launches;

TEST_F(Push, MessageHasItsMembersInOrderAndTheLongDate) {
    // Starting a day early and delaying by 24 hours puts the sending time exactly at `kTuesday`,
    // with a one-digit day that must be written as "05".
    LaunchAt(kTuesday - 24 * kHour);
    OneSignalManager::PostDelayedMessage("", "nobody", "", 0);
    EXPECT_THAT(Sent(), Not(HasSubstr("push_message")));

    OneSignalManager::PostDelayedMessage("id-1", "\"Raid\"", "حمله", 24 * kHour);
    EXPECT_THAT(Sent(), HasSubstr(R"({"title":{"en":"\"Raid\""},"contents":{"en":"حمله"},)"
                                  R"("include_player_ids":["id-1"],"send_after":"Tuesday, 05 June 2029 17:03:09"})"));
}

TEST_F(Push, ReportsTheSameIdInEveryLaunchOnceItsObjectIsOn) {
    Texts ids;
    for (size_t launch = 0; launch < 2; ++launch) {
        const ServiceObjects objects = LaunchAt(kTuesday);
        // A different seed in each launch, so equal ids come from the stored one and not from
        // equal random numbers.
        GetWorld().Rng = Random(launch);
        objects.Push.PushIdReceived.Connect([&](const std::string& id) { ids.push_back(id); });
        objects.MainObject.SetActive(false);
        engine->Run(2);
        // Nothing is reported while the object is off, so the count is still that of the earlier
        // launches: 0, then 1.
        EXPECT_EQ(ids.size(), launch);
        objects.MainObject.SetActive(true);
        engine->Run(2);
    }
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], "");
    EXPECT_EQ(ids[0], ids[1]);
}

// With nothing published the built-in name is used, and that does not block the fetch of
// "First.info" in the next launch. That value is kept at 1.9 hours and replaced at 2.1.
TEST_F(RemoteConfig, CachesForTwoHoursAndKeepsTheLastGoodValue) {
    EXPECT_EQ(DatabaseNameAt(kTuesday), "CommonDB.info");
    EXPECT_THAT(Sent(), HasSubstr(R"({"name":"InitFireBase","parameters":{"Success":1}})"));

    Publish(R"({"db_name": "First.info"})");
    EXPECT_EQ(DatabaseNameAt(kTuesday), "First.info");
    Publish(R"({"db_name": "Second.info"})");
    EXPECT_EQ(DatabaseNameAt(kTuesday + 1.9 * kHour), "First.info");
    EXPECT_EQ(DatabaseNameAt(kTuesday + 2.1 * kHour), "Second.info");

    // A number is not a usable name. The value cached at 2.1 hours is 2.9 hours old by now, so a
    // fetch is tried, fails, and the old name stays.
    Publish(R"({"db_name": 3})");
    EXPECT_EQ(DatabaseNameAt(kTuesday + 5 * kHour), "Second.info");
    EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1);

    // The published text is still the bad one, so without a readable cache only the built-in name
    // is left.
    WriteFile(folder / StandInRemoteConfig::kCacheName, "damaged");
    EXPECT_EQ(DatabaseNameAt(kTuesday + 5 * kHour), "CommonDB.info");
}

TEST_F(RemoteConfig, DoesNotStartOnADeviceThatLacksTheService) {
    struct Unavailable : AnalyticsService {
        void CheckDependencies(std::function<void(DependencyStatus)> done) override {
            done(DependencyStatus::UnavailableDisabled);
        }
        // Any event that reaches a service reported as unavailable fails the test.
        void LogEvent(const std::string& name, const std::string&, const EventValue&) override { FAIL() << name; }
    };
    InstallDesktopStandIns(GetWorld());
    GetOutside().Analytics.Connect(std::make_shared<Unavailable>());
    Launch();
    EXPECT_THAT(log.Lines, testing::ElementsAre(HasSubstr("UnavailableDisabled")));
    EXPECT_ANY_THROW(FireBaseManager::RemoteDatabaseName());
}

} // namespace
} // namespace redoubt
