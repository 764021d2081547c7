/*
 * Checks that stored settings survive restarts, damage, a full disk and a killed process. Each
 * test works in its own temporary folder, and opening a second store there stands in for starting
 * the game again. A store holds its folder while it lives, so one must be closed before the next
 * is opened.
 */
#include "platform/core/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/Engine.h"
#include "platform/core/Files.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // The store is a temporary, so it closes at the end of the line and writes its change then.
    void StoreLevel(int level) { Preferences(folder_).SetInt("level", level); }
    bool FileHolds(std::string_view text) const {
        return FileExists(file_) && ReadFile(file_).find(text) != std::string::npos;
    }

    // Declared first, since the paths are made from it.
    TemporaryFolder temporary_;
    Path folder_ = temporary_.Location() / "data";
    Path file_ = folder_ / "prefs.json";
};

TEST_F(PreferencesTest, ValuesOutliveTheStoreAndKeepTheirTypes) {
    {
        Preferences prefs(folder_);
        prefs.SetString("name", "\"علی\"\n");
        prefs.SetString("digits", "12");
        prefs.SetInt("low", -2147483647 - 1);
        prefs.SetInt("gone", 1);
        prefs.Save();
        // Deleted after the explicit save, so only closing the store can carry this to the file.
        prefs.DeleteKey("gone");
    }
    const Preferences prefs(folder_);
    EXPECT_EQ(prefs.GetString("name"), "\"علی\"\n");
    EXPECT_EQ(prefs.GetInt("low"), -2147483647 - 1);
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(prefs.GetInt("digits", 7), 7);
    EXPECT_EQ(prefs.GetString("low", "other"), "other");
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST_F(PreferencesTest, ChangesReachTheDiskWithinASecondEvenWhileGameTimeStands) {
    Engine engine;
    engine.GetWorld().Time.Scale = 0;
    auto& prefs = engine.GetWorld().Install<Preferences>(folder_);
    prefs.SetString("first", "change");
    for (int frame = 0; frame < 60; ++frame) {
        // A change in every frame must not keep putting the save off. The store is still open when
        // the file is read, so closing it cannot have done the writing.
        prefs.SetInt("restless", frame);
        engine.Frame();
    }
    EXPECT_TRUE(FileHolds("first"));
}

TEST_F(PreferencesTest, ThePreviousCopyStandsInForADamagedFile) {
    for (const char* damage : {"", "{\"level\": 2", "[2]"}) {
        StoreLevel(1);
        // The second save makes level 1 the previous copy, which is what must come back.
        StoreLevel(2);
        WriteFile(file_, damage);
        const CapturedLog log;
        EXPECT_EQ(Preferences(folder_).GetInt("level"), 1);
        EXPECT_EQ(log.Count("is damaged"), 1);
        EXPECT_TRUE(FileHolds("level"));
        // The damaged text is kept aside exactly as it was found.
        EXPECT_EQ(ReadFile(folder_ / "prefs.json.damaged"), damage);
    }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
    StoreLevel(1);
    Preferences prefs(folder_);
    const CapturedLog log;
    prefs.SetString("large", std::string(8192, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may not grow past 1024 bytes, so writing the 8192 characters fails much as on a full
    // disk. The signal sent in that case would end the process and is therefore ignored.
    const rlimit tiny{1024, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The second save runs only because the first fails; together they must log one line.
    const bool saved = prefs.Save() || prefs.Save();
    // Put back before the checks, since the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(log.Count("cannot be saved"), 1);
    EXPECT_TRUE(FileHolds("level") && !FileHolds("large"));
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(FileHolds("large"));
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
    const Preferences first(folder_);
    EXPECT_THROW(Preferences{folder_}, FileError);
}

/// Saves for ever, and writes a byte to `report` after each save. Every saved state can be checked on its own.
[[noreturn]] void SaveUntilKilled(const Path& folder, int report) {
    Preferences prefs(folder);
    for (int count = prefs.GetInt("count") + 1;; ++count) {
        prefs.SetInt("count", count);
        prefs.SetString("bulk", std::string(20000, 'x') + std::to_string(count));
        // _exit leaves the forked child at once, without running the test program's own cleanup.
        if (!prefs.Save() || write(report, "+", 1) != 1) _exit(1);
    }
}

TEST_F(PreferencesTest, KillingTheWriterLeavesTheOldOrTheNewFile) {
    int saved = 0;
    for (int round = 0; round < 40; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) SaveUntilKilled(folder_, report[1]);
        // While the parent held this end open, reading would never reach the end of the pipe after
        // the child's death.
        close(report[1]);

        char mark = 0;
        // Waits for the first finished save, so there is a file to check in every round.
        ASSERT_EQ(read(report[0], &mark, 1), 1);
        // The delay grows from 0 to 6630 microseconds, so the kill falls at different points of a
        // save.
        usleep(round * 170);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Counts the mark already read, then those still in the pipe.
        do ++saved;
        while (read(report[0], &mark, 1) == 1);
        close(report[0]);

        const CapturedLog log;
        const Preferences prefs(folder_);
        const int count = prefs.GetInt("count");
        ASSERT_TRUE(log.Lines.empty()) << log.Lines.front();
        // One more than reported is right too: the kill may fall after a save but before its mark.
        ASSERT_TRUE(count == saved || count == saved + 1) << count << " after " << saved << " saves";
        ASSERT_EQ(prefs.GetString("bulk"), std::string(20000, 'x') + std::to_string(count));
        saved = count;
    }
}

} // namespace
} // namespace redoubt
