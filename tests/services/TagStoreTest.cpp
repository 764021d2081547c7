#include "platform/core/Parse.h"
#include "platform/outside/AnalyticsService.h"
#include "platform/outside/desktop/Journal.h"
#include "platform/outside/desktop/StandIns.h"
#include "services/ServicesFixture.h"

namespace redoubt {
namespace {

using Tags = TarnelAnalytics;
using testing::HasSubstr;

class TagStore : public ServicesFixture {
protected:
    Preferences& Prefs() { return GetWorld().Get<Preferences>(); }
};

TEST_F(TagStore, SurvivesARestartEnciphered) {
    // The fixture starts in a debug mode that also writes a readable copy of the tags. It is
    // switched off before the first write, so that the copy's absence can be checked.
    TarnelDebug::Start(DebugMODE::NoDebug);
    NewWorld(folder.Location());
    Launch();
    EXPECT_EQ(Tags::GetTag<int>("gdpr_consent", -1), -1);
    Tags::AddTag("sessions", 1);
    // A flag is stored as a number: it reads back as 1, while the -1 above is the fallback for a
    // missing tag.
    Tags::SetTag("gdpr_consent", true);
    Tags::SetTag("store", "My \"kët\"");
    Tags::SetTag("ratio", 0.1f);

    NewWorld(folder.Location());
    Launch();
    Tags::AddTag("sessions", 1);
    EXPECT_EQ(Tag("sessions"), 2);
    EXPECT_EQ(Tags::GetTag<int>("gdpr_consent", -1), 1);
    EXPECT_EQ(Tags::GetTag<std::string>("store", ""), "My \"kët\"");
    EXPECT_EQ(Tags::GetTag<float>("ratio", 0), 0.1f);
    EXPECT_THAT(Cipher::Decrypt(Prefs().GetString("TarnelAnalytics")), HasSubstr(R"("sessions":2)"));
    EXPECT_FALSE(Prefs().HasKey("TarnelAnalytics-Decipher"));

    // The mode is looked at on each write, so the next one adds the readable copy without a
    // restart.
    TarnelDebug::Start(DebugMODE::DefaultDebug);
    Tags::AddTag("sessions", 1);
    EXPECT_THAT(Prefs().GetString("TarnelAnalytics-Decipher"), HasSubstr(R"("sessions":3)"));
}

// The texts fail at different steps: deciphering, a JSON text cut short, an array in place of an
// object, and a null value. The last one also holds a good tag, but the text is refused as a
// whole: adding 1 to "sessions" gives 1, not 5.
TEST_F(TagStore, StartsEmptyWhenTheStoredTextIsUnreadable) {
    for (const std::string& stored : {std::string("not enciphered"), Cipher::Encrypt("{\"sessions\":"),
                                      Cipher::Encrypt("[1]"), Cipher::Encrypt(R"({"sessions":4,"z":null})")}) {
        NewWorld();
        // The log carries over from world to world, so without this the count would grow with each
        // text.
        log.Lines.clear();
        Prefs().SetString("TarnelAnalytics", stored);
        Launch();
        EXPECT_EQ(log.Count("Unable to read the stored tags"), 1);
        Tags::AddTag("sessions", 1);
        EXPECT_EQ(Tag("sessions"), 1);
    }
}

TEST_F(TagStore, AddsAndTogglesOnlyWhatMakesSense) {
    Launch();
    Tags::SetTag("n", 3);
    Tags::AddTag("n", 1.5f);
    // The tag is 4.5 by now, from 3 and 1.5. Adding a whole number to it, adding text and setting
    // infinity all leave it at 4.5, with one line logged in all.
    Tags::AddTag("n", 1);
    Tags::AddTag("n", "text");
    Tags::SetTag("n", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Tags::GetTag("n", 0), TagValue(4.5f));
    EXPECT_EQ(log.Count("Can not Add Tag Type : "), 1);
    EXPECT_THROW(Tag("n"), ParseError);

    Tags::SetTag("big", std::numeric_limits<int>::max());
    // Stays at the largest int instead of wrapping round to a negative number.
    Tags::AddTag("big", 5);
    EXPECT_EQ(Tag("big"), std::numeric_limits<int>::max());

    // Two toggles of a flag that was never set end at 1. A stored 0 would have come back to 0, so
    // a missing flag is not the same as one that is off.
    Tags::ToggleTag("flag");
    Tags::ToggleTag("flag");
    EXPECT_EQ(Tags::GetTag("flag", 0), TagValue(1));
}

TEST_F(TagStore, MirrorsEachWriteAndOutlastsAFailingService) {
    struct Broken : AnalyticsService {
        void CheckDependencies(std::function<void(DependencyStatus)>) override {}
        void LogEvent(const std::string&, const std::string&, const EventValue&) override {
            throw std::runtime_error("broken");
        }
    };
    NewWorld(folder.Location());
    InstallDesktopStandIns(GetWorld());
    Launch();
    Tags::SetTag("x", true);
    // Connected after the launch, so "x" goes through the working service and only "y" meets the
    // failing one.
    GetOutside().Analytics.Connect(std::make_shared<Broken>());
    Tags::SetTag("y", 2);

    const std::string sent = ReadFile(folder / Journal::kFileName);
    EXPECT_THAT(sent, HasSubstr(R"("event":{"name":"x","parameters":{"x":1}})"));
    EXPECT_THAT(sent, HasSubstr(R"("push_tag":{"x":"1"})"));
    // The failed event must stop neither the push tag nor the saving of "y". Push tags carry their
    // values as text, so 2 is sent as "2".
    EXPECT_THAT(sent, HasSubstr(R"("push_tag":{"y":"2"})"));
    EXPECT_EQ(log.Count("KVX## Unable to LogEvent y"), 1);
    EXPECT_THAT(Cipher::Decrypt(Prefs().GetString("TarnelAnalytics")), HasSubstr(R"("y":2)"));
}

} // namespace
} // namespace redoubt
