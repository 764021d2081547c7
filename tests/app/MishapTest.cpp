// What happens to a game from outside: it is killed, its files rot, its server goes away.

#include <gmock/gmock.h>

#include <thread>

#include "app/ServersCopy.h"
#include "app/SharedServer.h"
#include "game/Account.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "support/ChildProcess.h"

namespace redoubt {
namespace {

// Ends in a line break, so a further command can be appended directly.
constexpr const char* kStart = "until section Home\nuntil synced\n";

/// A game in a process of its own, which stores a higher sum of money every quarter of a second.
class Killing {
public:
    // In ticks of 0.25 s: 3 s cover the start and 4 s the play.
    static constexpr int kTicksToStart = 12, kTicksToPlay = 16;

    /// The last sum that had been stored for more than a second of the game's time.
    int SafeMoney = 0;
    // Once set it stays set through later kills, as they all use the same folder.
    bool WasRegistered = false;

    void PlayAndKill(Random& random) {
        WriteFile(folder_ / "script", Script());
        ChildProcess game("redoubt-playtest", DataDir(), {"--no-tutorial", folder_ / "script"});
        // Each awaited line is a tick, so the kill can fall in the start or in play. The script
        // says 12 + 1 + 16 = 29 lines and at most 28 are awaited, so value() finds a line unless
        // the game ended early.
        for (int ticks = random.Range(0, kTicksToStart + kTicksToPlay); ticks > 0; --ticks)
            Note(game.ReadLine().value());
        // Up to 30 ms more moves the kill off the moment when a line was said.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 30'000)));
        // Lines said before the kill may still be unread, so they are noted after it.
        ASSERT_EQ(game.Stop(SIGKILL), -1);
        while (const auto line = game.ReadLine()) Note(*line);
    }

    Path DataDir() const { return folder_ / "data"; }

private:
    std::string Script() {
        constexpr int kTicksInOverASecond = 5;
        std::string script;
        for (int tick = 0; tick < kTicksToStart; ++tick) script += "wait 0.25\nsay starting\n";
        script += kStart + std::string("say registered\n");
        // In tick 5 of the first run the money becomes 100005 and the line says 100001, which was
        // set in tick 1 and has seen five waits, 1.25 s. Ticks 1 to 4 say no number, for it would
        // belong to an earlier run, which may have been killed before it got there.
        for (int tick = 1; tick <= kTicksToPlay; ++tick) {
            script += Format("set money {0}\nwait 0.25\n", ++money_);
            script +=
                tick < kTicksInOverASecond ? "say early\n" : Format("say {0}\n", money_ + 1 - kTicksInOverASecond);
        }
        return script + "wait 1000\n";
    }

    // Words such as "early" do not parse and leave SafeMoney as it was.
    void Note(const std::string& line) {
        WasRegistered |= line == "registered";
        SafeMoney = TryParseInt(line).value_or(SafeMoney);
    }

    TemporaryFolder folder_;
    // Not reset between kills, so a later run's sums are higher than an earlier run's.
    int money_ = 100'000;
};

// Five kills, the first of them in a first start. For 200 others: --gtest_shuffle --gtest_repeat=40
TEST(Mishap, AKillLosesNeitherTheAccountNorWhatIsOlderThanASecond) {
    // The fixed seed 1 makes a plain run repeatable.
    Random random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    Killing killing;
    std::string id;
    for (int kill = 0; kill < 5; ++kill) {
        killing.PlayAndKill(random);
        if (!killing.WasRegistered && kill < 4) continue; // The next kill hits what this one left.

        // It ends with the loop's pass, which frees the folder for the next child process.
        PlayedGame game({.DataDir = killing.DataDir(), .HideTutorial = true});
        RunScript(game, kStart);
        if (id.empty()) id = Account::MainId();
        EXPECT_EQ(Account::MainId(), id);
        EXPECT_GE(GameManager::Client.money, killing.SafeMoney);
        ExpectTheServerToAgree(game);
    }
}

struct Damage {
    const char* Name;
    void (*Inflict)(const Path& file, std::string bytes);
};

const Damage kDamages[] = {
    {"missing", [](const Path& file, std::string) { std::filesystem::remove(file); }},
    {"empty", [](const Path& file, std::string) { WriteFile(file, ""); }},
    {"cut short", [](const Path& file, std::string bytes) { WriteFile(file, bytes.substr(0, bytes.size() / 2)); }},
    {"overwritten", [](const Path& file, std::string bytes) { WriteFile(file, std::string(bytes.size(), '\xA5')); }},
    // The preferences stay JSON, but their record does not decipher; the server's database keeps its header.
    {"spotted",
     [](const Path& file, std::string bytes) {
         // With `at` 200 the step is 4000 + 6, so the next spots are 4206 and 8241. A file of 200
         // bytes or fewer is written back unchanged.
         for (std::size_t at = 200; at < bytes.size(); at += 4000 + at % 97) bytes.replace(at, 8, "AAAAAAAA");
         WriteFile(file, bytes);
     }},
};

class DamagedFile : public testing::TestWithParam<const char*> {};

TEST_P(DamagedFile, CostsNoProgress) {
    const TemporaryFolder folder;
    const Path sound = folder / "sound", data = folder / "data", file = data / GetParam();
    // Put there by hand, so that it is among the files to damage.
    WriteFile(sound / "remote-config.json", "{}");
    std::string id;
    {
        PlayedGame game({.DataDir = sound, .HideTutorial = true});
        // The second change comes after the gold, so a fall-back copy that is one save behind can
        // still hold 777.
        RunScript(game, kStart + std::string("set gold 777\nwait 1\nset avatar_no 1\nuntil synced"));
        id = Account::MainId();
    }
    ASSERT_TRUE(FileExists(sound / GetParam()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sound), {}), 9) << "a new file needs its row below";

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.Name);
        // Each damage starts from the sound files, not from what the last game left.
        std::filesystem::remove_all(data);
        std::filesystem::copy(sound, data);
        damage.Inflict(file, ReadFile(file));

        PlayedGame game({.DataDir = data, .HideTutorial = true});
        RunScript(game, kStart + std::string("expect record gold 777"));
        // Damage to a server file may cost the id but not the gold, which the game's own copy
        // brings back.
        if (file.filename() == "server.db" || file.filename() == "server.key")
            RunScript(game, std::string("restart\n") + kStart + "expect record gold 777"); // It registers again.
        else
            EXPECT_EQ(Account::MainId(), id);
        ExpectTheServerToAgree(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Mishap, DamagedFile,
                         testing::Values("prefs.json", "prefs.json.bak", "commondb.dat", "Dicen.txt", "server.db",
                                         "server.key", "outbox.jsonl", "remote-config.json", "remote-config.cache"));

TEST(Mishap, LosingBothCopiesOfThePreferencesLeavesTheServersRecordAlone) {
    const SharedServer server;
    const LaunchOptions device = server.Device("phone");
    std::string id, record;
    {
        PlayedGame game(device);
        RunScript(game, kStart + std::string("set gold 777"));
        id = Account::MainId();
        record = ServersText(game, id);
    }
    // Both copies break off within the JSON, since one intact copy would bring the account back.
    for (const char* name : {"prefs.json", "prefs.json.bak"}) WriteFile(device.DataDir / name, "{\"ClientId\": \"");
    PlayedGame game(device);
    RunScript(game, kStart);
    EXPECT_NE(Account::MainId(), id);
    EXPECT_EQ(ServersText(game, id), record);
}

TEST(Mishap, AServerThatComesAndGoesHasEverythingAfterTheNextStart) {
    SharedServer server;
    server.Stop();
    // The constructor started the server once, so its port is known although it is stopped now.
    PlayedGame game(server.Device("tunnel"));
    RunScript(game, "until section Home\nset gold 5000");
    server.Start();
    RunScript(game, std::string("restart\n") + kStart + "expect record gold 5000");
    const std::string id = Account::MainId();

    for (int outage = 0; outage < 2; ++outage) {
        RunScript(game, Format("set money {0}\nwait 0.02", 90'000 + outage)); // It goes with a request under way.
        server.Stop();
        PlayLikeAMonkey(game, 20, outage);
        server.Start();
        PlayLikeAMonkey(game, 10, outage + 10);
    }
    server.Stop();
    RunScript(game, "set trophy 321\nuntil synced");
    // A copy, since the restart loads GameManager::Client anew.
    const GameClient before = GameManager::Client;
    server.Start();
    RunScript(game, std::string("restart\n") + kStart + "expect record trophy 321");
    EXPECT_EQ(Account::MainId(), id);
    EXPECT_EQ(GameManager::Client.gold, before.gold);
    EXPECT_EQ(GameManager::Client.xp, before.xp);
    ExpectTheServerToAgree(game);
}

} // namespace
} // namespace redoubt
