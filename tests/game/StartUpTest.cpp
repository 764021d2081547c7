/*
 * Checks start-up: where the server address, clock, dictionary and database come from, and what
 * takes their place when a source fails. For the database the order is the server, then the stored
 * copy, then the built-in text, and with none of them an exit dialog. Cases script the server or
 * damage the folder, launch, and run until the database is loaded or a dialog appears. The last
 * test needs no game and reads dates alone.
 */
#include "foundation/Cipher.h"
#include "foundation/DatabaseText.h"
#include "game/ScriptedGameTest.h"
#include "game/net/ServerTime.h"
#include "platform/core/Text.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

using namespace testing;

// Sent with status 200 and spread over several lines like a dictionary, so it has to be told from
// a real file by its content.
constexpr const char* kPortalPage = "<html>\nWelcome\nto\nour\nhotel</html>";

class StartUpTest : public ScriptedGameTest {
protected:
    // The address reply is enciphered with the shipped password, the same one that TestGame gives
    // to the server manager.
    static std::string Enciphered(const std::string& text) {
        return Cipher::Encrypt(text, ShippedSettings().CipherPassword);
    }
    /// The shipped database, told apart by its game name.
    static std::string DatabaseNamed(const std::string& name) {
        // The comma ties the match to the end of the name's field.
        return Replace(ShippedDatabase(), ParseGameInfo(ShippedDatabase()).GameName + ",", name + ",");
    }
    // The stored copy is enciphered, so it can be compared with a reply only after decryption.
    std::string LocalDatabase() const { return Cipher::Decrypt(ReadFile(localDatabase_)); }

    Path localDatabase_ = folder_.Location() / "commondb.dat";
    Path localDictionary_ = folder_.Location() / "Dicen.txt";
};

TEST_F(StartUpTest, TakesAddressClockDictionaryAndDatabaseFromTheServer) {
    const std::string dictionary = "[]\n[{\"Name\":\"%price%\",\"Value\":\"Fare\"}]\n[]\n[]";
    On("/games/redoubt.php", Reply(Enciphered("moved.invalid")));
    On("/files/Dicen.txt", Reply(dictionary));
    On("/files/CommonDB.info", Reply(DatabaseNamed("Downloaded")));
    Launch().LoadDatabase();

    EXPECT_EQ(GameManager::CurrentTimeRough(), kNow);
    EXPECT_EQ(CommonDB::GameName, "Downloaded");
    EXPECT_EQ(LocalDatabase(), DatabaseNamed("Downloaded"));
    // The ping already names the new host, so the address has to be fetched before the clock. The
    // request still arrives here because the transport connects to the scripted server whatever
    // the host.
    EXPECT_THAT(server_.Seen("/ping").at(0)->Head, HasSubstr("Host: moved.invalid\r"));
    // A downloaded dictionary is stored for the next launch; the running game keeps the one it
    // began with.
    EXPECT_NE(GameDic::tr(Dic::price), "Fare");
    // Loading lets no game time pass, so the clock stood at kNow until here. The rough time drops
    // the fraction: 3.5 seconds count as 3.
    game_->Run(3.5f);
    EXPECT_EQ(GameManager::CurrentTimeRough(), kNow + 3);

    // The address request now fails, so the moved address can only come from what the first launch
    // stored.
    On("/games/redoubt.php", Reply("", 500));
    Launch().LoadDatabase();
    EXPECT_EQ(ServerManager::IPAddress, "moved.invalid");
    EXPECT_EQ(GameDic::tr(Dic::price), "Fare");
}

TEST_F(StartUpTest, AMisbehavingServerLeavesEveryStoredCopyInUse) {
    On("/games/redoubt.php", Reply(Enciphered("moved.invalid")));
    On("/files/CommonDB.info", Reply(DatabaseNamed("Earlier")));
    Launch().LoadDatabase();
    const std::string dictionary = ReadFile(localDictionary_);

    // Silence gives no answer at all, so each such request has to run into this limit.
    options_.TimeOut = 0.1f;
    const Script cutShort = [](Exchange& exchange) { exchange.CutShort(DatabaseNamed("Half")); };
    for (const Script& script : {Script(Silence), Reply("sorry", 500), Reply(kPortalPage), Reply(""), cutShort}) {
        // Both file keys are needed: the longer one would otherwise go on serving the good
        // database.
        for (const char* path : {"/games/redoubt.php", "/ping?", "/files/", "/files/CommonDB.info"}) On(path, script);
        Launch().LoadDatabase();

        EXPECT_TRUE(game_->MainObjectsEnabled);
        EXPECT_EQ(ServerManager::IPAddress, "moved.invalid");
        // Without a ping the clock falls back to the device's calendar.
        EXPECT_EQ(GameManager::CurrentTimeRough(), kDeviceTime);
        EXPECT_EQ(CommonDB::GameName, "Earlier");
        EXPECT_TRUE(LocalDatabase() == DatabaseNamed("Earlier"));
        EXPECT_TRUE(ReadFile(localDictionary_) == dictionary);
    }
}

TEST_F(StartUpTest, TablesMayBeEmptyButABadDatabaseLeavesTheOldCopyAndSaysSo) {
    std::string empty = DatabaseNamed("Empty");
    // Each pass empties one more table of the same text, so the reply ends up with all twelve
    // empty at once.
    for (const char* table :
         {"AD System Keys", "Spin Wheel", "Tip Of The Day", "Regions", "ATM", "SP Missions", "StrikeBots Data",
          "Towers Data", "Tower Count By Level", "Weapons Data", "Equipments", "Daily Challenge"})
        empty = WithRows(table, "", empty);
    On("/files/CommonDB.info", Reply(empty));
    Launch().LoadDatabase();
    EXPECT_EQ(CommonDB::GameName, "Empty");
    EXPECT_TRUE(CommonDB::DailyChallenges.empty() && CommonDB::Towers.empty() && CommonDB::Weapons.empty());
    EXPECT_FALSE(PacketManager::ChallengeUpdate(1000)) << "no task, so none is finished";
    EXPECT_EQ(LocalDatabase(), empty);

    const CapturedLog log;
    // Leagues needs two rows. The new text is checked before it replaces anything, so both the
    // database in use and the stored copy remain "Empty".
    On("/files/CommonDB.info", Reply(WithRows("Leagues", "Only, 1, 0, 0, 0", DatabaseNamed("OneLeague"))));
    Launch().LoadDatabase();
    EXPECT_EQ(CommonDB::GameName, "Empty");
    EXPECT_EQ(LocalDatabase(), empty);
    EXPECT_EQ(log.Count("Unable To load New Database:Section: Leagues has 1 rows and needs 2 \nOld database will "
                        "be used instead"),
              1)
        << testing::PrintToString(log.Lines);
}

TEST_F(StartUpTest, DamagedCopiesGiveWayToWhatIsBuiltIn) {
    options_.BuiltInDatabase = DatabaseNamed("BuiltIn");
    for (const Script& script : {Reply("sorry", 500), Reply(kPortalPage)}) {
        // The running game has its own Preferences on this folder, so it ends before another one
        // writes the damage.
        game_.reset();
        Preferences(folder_.Location()).SetString("IPAdress", "damaged");
        WriteFile(localDatabase_, "damaged");
        On("/files/CommonDB.info", script);
        Launch().LoadDatabase();

        EXPECT_EQ(ServerManager::IPAddress, ShippedSettings().Store().IpAddress);
        EXPECT_EQ(CommonDB::GameName, "BuiltIn");
        EXPECT_THAT(game_->Dialogs, IsEmpty());
    }
}

TEST_F(StartUpTest, WithoutAnyDatabaseItStopsAtTheExitDialog) {
    const CapturedLog log;
    // The folder is new and the server sends a web page, so no source is left. The dialog is what
    // ends LoadDatabase here.
    options_.BuiltInDatabase = "";
    On("/files/CommonDB.info", Reply(kPortalPage));
    Launch().LoadDatabase();
    EXPECT_THAT(game_->Dialogs, ElementsAre(StartsWith("showExitMessage|Error|")));
    EXPECT_FALSE(game_->MainObjectsEnabled);
}

TEST_F(StartUpTest, AnAppBelowTheMinimumVersionIsToldToUpgrade) {
    // No frame has run after Launch, so the version can still be changed before start-up looks at
    // it.
    Launch();
    GameManager::Me->Version = -1;
    game_->LoadDatabase();
    EXPECT_THAT(game_->Dialogs, ElementsAre(StartsWith("showUpgradeMessage|")));
}

TEST_F(StartUpTest, ADebugBuildAsksForItsOwnDatabase) {
    const CapturedLog log;
    options_.DebugMode = DebugMODE::DefaultDebug;
    Launch();
    // No script has this name, so "/files/" answers 404; what counts is that the file was asked
    // for once.
    ServerManager::Me->DebugDBName = "Trial.info";
    game_->LoadDatabase();
    EXPECT_EQ(server_.Seen("/files/Trial.info").size(), 1u);
}

TEST_F(StartUpTest, NothingOfOneGameIsLeftForTheNext) {
    Launch().Start();
    GameManager::GameMode = GameMODE::Strike;
    CommonDB::WeekCompUID = 3;
    // These values are static and outlive the game object, so they would leak into the next test
    // if ending a game did not reset them.
    game_.reset();
    EXPECT_TRUE(GameManager::Client == GameClient());
    EXPECT_EQ(GameManager::GameMode, GameMODE::Build);
    EXPECT_EQ(GameManager::CurrentTimeRough(), 0);
    EXPECT_EQ(CommonDB::WeekCompUID, 0);
    EXPECT_EQ(Cipher::PassPhrase, "");
}

TEST(ServerTimeTest, ReadsTheUsualFormsOfADateAndNothingElse) {
    // Each is the same moment: 21:16:40 less 3:30 and 12:46:40 plus 5:00 both give 17:46:40 UTC. A
    // line break at the end is allowed.
    for (const char* text : {"2030-03-17T17:46:40Z", "2030-03-17 17:46:40\n", "2030-03-17T21:16:40+03:30",
                             "2030-03-17T12:46:40-0500", "Sun, 17 Mar 2030 17:46:40 GMT"})
        EXPECT_EQ(ParseServerTime(text), 1'900'000'000) << text;
    EXPECT_EQ(ParseServerTime("2030-03-17T17:46:40.25Z"), 1'900'000'000.25);
    // Refused are a day that February lacks, words after the date, and a year whose seconds go far
    // beyond an int.
    for (const char* text : {"", "none", "2030-02-30T00:00:00Z", "2030-03-17T17:46:40 or so", "9999-01-01T00:00:00Z"})
        EXPECT_EQ(ParseServerTime(text), std::nullopt) << text;
}

} // namespace
} // namespace redoubt
