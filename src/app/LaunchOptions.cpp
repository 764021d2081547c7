/*
 * Turns the command line into a LaunchOptions. AddLaunchFlags gives each flag a callback that
 * writes into the caller's options while ParseCommandLine runs, so the options must outlive the
 * parse. The small parsers refuse bad text with a ParseError, which AddFlag rewraps as the flag
 * library's own error, and ParseCommandLine turns that into one printed line and an exit code. A
 * flag that is not given leaves its default.
 */
#include "app/LaunchOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <regex>

#include "foundation/Settings.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

/// A flag whose value `read` takes, or refuses with a ParseError.
void AddFlag(CLI::App& commandLine, const std::string& flag, const std::string& value, const std::string& help,
             const std::function<void(const std::string&)>& read) {
    // Holds copies of the flag and the reader, because it runs during the parse, after AddFlag has
    // returned.
    const auto take = [flag, read](const std::string& text) {
        try {
            read(text);
        } catch (const ParseError& error) {
            // ParseCommandLine catches only CLI::ParseError, from which ValidationError derives;
            // this namespace's ParseError would pass it by.
            throw CLI::ValidationError(flag, error.what());
        }
    };
    commandLine.add_option_function<std::string>(flag, take, help)->type_name(value);
}

template <class Enum, std::size_t Count>
Enum ParseName(const EnumNames<Enum, Count>& names, std::string_view text) {
    if (const auto value = names.Find(text)) return *value;
    throw ParseError(fmt::format("\"{}\" is not one of {}", text, fmt::join(names.Names, ", ")));
}

// Only languages that the content's settings list are accepted, even if the enum has more. The
// names gather as the loop goes, so the list is complete when the error needs it.
EnumLangs ParseLanguage(std::string_view text) {
    std::vector<std::string_view> offered;
    for (const GameLang& language : LoadSettings(ContentPath()).Langs) {
        offered.push_back(NameOf(language.EnumLang));
        if (offered.back() == text) return language.EnumLang;
    }
    throw ParseError(fmt::format("\"{}\" is not one of {}", text, fmt::join(offered, ", ")));
}

std::string ParseServer(const std::string& text) {
    std::smatch parts;
    const bool matches = std::regex_match(text, parts, std::regex(R"(([\w.-]+|\[[0-9A-Fa-f:]+\]):(\d{1,5}))"));
    // The port is read only after a match, since the groups are empty without one.
    if (!matches || ParseInt(parts.str(2)) < 1 || ParseInt(parts.str(2)) > 65535)
        throw ParseError(fmt::format("\"{}\" is not HOST:PORT", text));
    return text;
}

DebugMODE ParseDebugLevel(std::string_view text) {
    const auto level = TryParseInt(text);
    if (!level || *level < 0 || *level > 2) throw ParseError(fmt::format("\"{}\" is not 0, 1 or 2", text));
    return static_cast<DebugMODE>(*level);
}

} // namespace

// A folder given outright wins over the server. Otherwise the server "Example.org:7000" gives
// "servers/example.org_7000": lower case lets two spellings of a host share one account, and a
// colon is not allowed in a Windows file name.
Path LaunchOptions::DataFolder() const {
    if (!DataDir.empty()) return DataDir;
    // An account belongs to one server, and another would make the game forget it.
    return Server.empty() ? DefaultDataFolder() : DefaultDataFolder() / "servers" / Replace(ToLower(Server), ":", "_");
}

// A side that is not a number counts as 0 and so falls below the minimum. "1280" alone has the
// same front and back part, so only the count of parts refuses it, as it does "1280x720x900".
glm::ivec2 ParseScreenSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    const glm::ivec2 size{TryParseInt(sides.front()).value_or(0), TryParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size.x < 320 || size.y < 240 || size.x > 8192 || size.y > 8192)
        throw ParseError(fmt::format("\"{}\" is not a size from 320x240 to 8192x8192", text));
    return size;
}

void AddLaunchFlags(CLI::App& commandLine, LaunchOptions& options) {
    AddFlag(commandLine, "--data-dir", "DIR", "Where the account and the settings are kept",
            [&](const std::string& text) { options.DataDir = text; });
    AddFlag(commandLine, "--server", "HOST:PORT", "Play on that server instead of the built-in one",
            [&](const std::string& text) { options.Server = ParseServer(text); });
    AddFlag(commandLine, "--store", "NAME", "The store configuration, which decides the market region",
            [&](const std::string& text) { options.Store = ParseName(kStoreNames, text); });
    AddFlag(commandLine, "--lang", "CODE", "The language from now on: en, fa or ar",
            [&](const std::string& text) { options.Lang = ParseLanguage(text); });
    AddFlag(commandLine, "--size", "WxH", "The window's size in pixels",
            [&](const std::string& text) { options.Size = ParseScreenSize(text); });
    AddFlag(commandLine, "--debug", "LEVEL", "How much is logged: 0, 1 or 2",
            [&](const std::string& text) { options.Debug = ParseDebugLevel(text); });
    commandLine.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    commandLine.add_flag("--no-tutorial", options.HideTutorial, "Leave the tutorial out");
    // Given as a function, so the settings are read only when the version is asked for.
    commandLine.set_version_flag("--version",
                                 [] { return fmt::format("Redoubt {}", LoadSettings(ContentPath()).Version); });
}

// An empty result means that the program goes on.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    commandLine.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("error: {} (--help lists the flags)\n", error.what());
    });
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Prints the help, the version or the failure message. The library has a code of its own
        // for each kind of error; all of them become 2 here.
        return commandLine.exit(error) == 0 ? 0 : 2;
    }
}

} // namespace redoubt
