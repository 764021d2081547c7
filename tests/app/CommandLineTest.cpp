/*
 * Checks the launch flags and the script runner. The first two tests send flag strings through the
 * game's own AddLaunchFlags and look at the error or at the options that result. The last one
 * plays a running game by script and checks that a refused command reports its line and its
 * reason.
 */
#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "app/LaunchOptions.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"

namespace redoubt {
namespace {

using namespace testing;

LaunchOptions Parse(const std::string& flags) {
    CLI::App commandLine;
    LaunchOptions options;
    AddLaunchFlags(commandLine, options);
    // Throws a CLI::ParseError on a flag or value it refuses, which the first test relies on.
    commandLine.parse(flags);
    return options;
}

TEST(CommandLine, RefusesWhatTheGameCannotUse) {
    for (const char* flags : {"--size 1280", "--size 10x10", "--size 1280x720x2", "--lang fr", "--store Corner",
                              "--debug 3", "--server host", "--server host:0", "--server ../up:80", "--fly"})
        EXPECT_THROW(Parse(flags), CLI::ParseError) << flags;
    // A good value must still pass, or a parser that refuses everything would satisfy the loop
    // above.
    EXPECT_EQ(Parse("--lang en").Lang, EnumLangs::en);
}

TEST(CommandLine, EachServerHasADataFolderOfItsOwn) {
    EXPECT_NE(Parse("--server a:80").DataFolder(), Parse("").DataFolder());
    // The port counts as well as the host: a:80 and a:81 are two servers.
    EXPECT_NE(Parse("--server a:80").DataFolder(), Parse("--server a:81").DataFolder());
    // A folder that is named outright wins over the one derived from the server.
    EXPECT_EQ(Parse("--server a:80 --data-dir here").DataFolder(), "here");
}

TEST(ScriptedPlayer, FailsAtTheLineThatAPlayerCouldNotCarryOut) {
    PlayedGame game;
    // Leaves the Exit popup open, and the cases below run against that state one after another.
    RunScript(game, "until section Home\nback\nuntil popup Exit");
    const std::pair<std::string, std::string> cases[] = {{"tap btnSetting", "covered"},
                                                         {"tap btnRecruit", "hidden"},
                                                         {"until section Nowhere", "no screen"},
                                                         {"dance", "no such command"}};
    for (const auto& refused : cases)
        EXPECT_THAT([&] { RunScript(game, "# a comment\n" + refused.first); },
                    ThrowsMessage<PlayError>(AllOf(StartsWith("line 2 "), HasSubstr(refused.second))));
}

} // namespace
} // namespace redoubt
