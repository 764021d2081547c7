/*
 * Runs playtest scripts line by line against a `PlayedGame`. Each line becomes a `Words` cursor,
 * its first word picks a row of the command table, and that row's function takes its arguments
 * from the same cursor. A `Run` carries what must last from one command to the next: the
 * remembered record values and the random source. Checks report failure by throwing, and the
 * runner adds the line's number and text. The first failure ends the script.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Label.h"
#include "playtest/Autopilot.h"
#include "playtest/Careers.h"
#include "playtest/Monkey.h"
#include "playtest/PlayedGame.h"
#include "playtest/Report.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

/// The words of one line, taken from the front.
class Words {
public:
    // Keeps a view and no copy, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(TrimView(line)) {}

    bool AreUsedUp() const { return rest_.empty(); }
    std::string Next() {
        // Running out of words is an error here, while `Rest` accepts an empty remainder. That is
        // how optional trailing data works.
        if (rest_.empty()) throw PlayError("the command is cut short");
        std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
        rest_ = TrimView(rest_.substr(word.size()));
        return word;
    }
    // Braces evaluate from left to right, so X is surely taken before Y.
    Vec2 Point() { return {ParseFloat(Next()), ParseFloat(Next())}; }
    // Empties the cursor, so that `Perform` finds no words left over.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }

private:
    std::string_view rest_;
};

struct Run {
    PlayedGame& Game;
    std::ostream& Output;
    /// Record values by key, from `remember`.
    std::map<std::string, std::string> Remembered;
    // Seeded once per script, so the commands that draw from it depend on the draws before them.
    // `Game` must stay declared above it, as it is read here.
    Random Luck{Game.Options().Seed};
};

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw PlayError(otherwise);
}

// Takes one word and looks it up among the names, so a misspelt screen fails before anything is
// opened.
template <class Enum, std::size_t Count>
Enum NextName(Words& words, const EnumNames<Enum, Count>& names) {
    const std::string name = words.Next();
    const auto value = names.Find(name);
    if (!value) throw PlayError("there is no screen called " + name);
    return *value;
}

void Until(Run& run, Words& words) {
    const std::string kind = words.Next();
    // Handled before a name is taken, since it has none; any extra word is then caught by
    // `Perform`.
    if (kind == "synced") return run.Game.UntilSynced();
    const std::string name = words.Rest();
    if (kind == "section") return run.Game.UntilSection(name);
    if (kind == "popup") return run.Game.UntilPopup(name);
    if (kind == "mode") return run.Game.Until("the mode " + name, [&] { return ModeName() == name; });
    Require(kind == "shown" || kind == "hidden", "cannot wait for " + kind);
    // For "hidden" the wait ends when no widget is found, for "shown" when at least one is: the
    // comparison flips the test.
    run.Game.Until(name + " to be " + kind, [&] { return run.Game.FindWidgets(name).empty() == (kind == "hidden"); });
}

void Tap(Run& run, Words& words) {
    // Peeks at the first word through a copy, so that `words` still holds both numbers for
    // `Point`. "0.5 0.1" is a point, "Panel/btnOK" a widget.
    if (TryParseFloat(Words(words).Next())) return run.Game.Tap(words.Point());
    run.Game.Tap(words.Rest());
}

void Drag(Run& run, Words& words) {
    // Taken in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed and the two points could change places.
    const Vec2 from = words.Point();
    run.Game.Drag(from, words.Point());
}

// Goes straight to the interface manager without tapping through the screens, so it needs a loaded
// record first. What follows the name is passed on as data and may be empty. One frame is stepped
// at the end; a script that needs the screen at rest adds an `until`.
void Open(Run& run, Words& words) {
    Require(GUIManager::Me && GUIManager::Me->HasRecord(), "the game has not started yet");
    const std::string kind = words.Next();
    if (kind == "section") {
        const SECTION section = NextName(words, kSectionNames);
        GUIManager::GoToSection(section, words.Rest());
    } else if (kind == "subsection") {
        const SUBSECTION subSection = NextName(words, kSubSectionNames);
        GUIManager::GoToSubSection(subSection, words.Rest());
    } else {
        Require(kind == "popup", "cannot open a " + kind);
        const POPUP popup = NextName(words, kPopupNames);
        GUIManager::ShowPopup(popup, words.Rest());
    }
    run.Game.Step();
}

// Passes as soon as one widget of that name has a label containing the text. Otherwise the error
// quotes the last label looked at, or nothing if there was none.
void ExpectText(Run& run, const std::string& name, const std::string& text) {
    std::string seen;
    for (const Widget* widget : run.Game.FindWidgets(name)) {
        const Label* label = widget->Owner().GetInChildren<Label>();
        if (label && Contains(label->Text, text)) return;
        if (label) seen = label->Text;
    }
    throw PlayError(fmt::format("{} shows \"{}\"", name, seen));
}

void ExpectChange(Run& run, const std::string& key, const std::string& change) {
    Require(run.Remembered.contains(key), key + " was not remembered");
    const std::string before = run.Remembered[key], now = ReadRecordKey(key);
    // A number means an exact difference: with 200 remembered and 150 now, "-50" holds. "some" and
    // "none" compare as text, so they also work for values that are not numbers. The remembered
    // value stays, so later checks measure from the same start.
    const bool holds = change == "some"   ? now != before
                       : change == "none" ? now == before
                       : change == "up"   ? ParseInt(now) > ParseInt(before)
                       : change == "down" ? ParseInt(now) < ParseInt(before)
                                          : ParseInt64(now) - ParseInt64(before) == ParseInt(change);
    Require(holds, fmt::format("{} went from {} to {}", key, before, now));
}

void Expect(Run& run, Words& words) {
    const std::string kind = words.Next();
    if (kind == "tidy") {
        const auto problems = TextProblems(run.Game.GetWorld());
        return Require(problems.empty(), Join(problems, "; "));
    }
    if (kind == "quit") return Require(run.Game.GetWorld().IsQuitting(), "the game goes on");
    // The kinds above take no arguments; those from here on need a name, and the value is the rest
    // of the line, spaces included.
    const std::string name = words.Next(), value = words.Rest();
    if (kind == "text") return ExpectText(run, name, value);
    if (kind == "preference") {
        const std::string stored = run.Game.GetWorld().Get<Preferences>().GetString(name);
        return Require(stored == value, fmt::format("{} is {}", name, stored));
    }
    if (kind == "change") return ExpectChange(run, name, value);
    const std::string actual = ReadRecordKey(name);
    Require(kind == "record" || kind == "holds", "cannot expect " + kind);
    // Lists and objects are compared as compact JSON, so a script must write [1,2] without a
    // space. "holds" accepts any part of that text.
    Require(kind == "record" ? actual == value : Contains(actual, value), fmt::format("{} is {}", name, actual));
}

void Remember(Run& run, Words& words) {
    while (!words.AreUsedUp()) {
        const std::string key = words.Next();
        // Remembering a key again replaces its value, which moves the starting point for `expect
        // change`.
        run.Remembered[key] = ReadRecordKey(key);
    }
}

void Set(Run&, Words& words) {
    const std::string key = words.Next();
    WriteRecordKey(key, words.Rest());
}

void Resize(Run& run, Words& words) {
    run.Game.GetWorld().Get<Screen>().Resize(ParseScreenSize(words.Next()));
    run.Game.Step();
}

void Fight(Run& run, Words& words) {
    // Without a number the autopilot gets no time limit.
    Autopilot::Fight(run.Game, words.AreUsedUp() ? kInfinity : ParseFloat(words.Next()));
}

// `Perform` is a plain function pointer, so the lambdas in the table cannot capture; whatever they
// need must come through `Run`.
struct Command {
    std::string_view Name, Usage;
    void (*Perform)(Run&, Words&);
};

// Both the lookup and the help text read this table, so a new command needs only a row here.
const Command kCommands[] = {
    {"wait", "SECONDS", [](Run& run, Words& words) { run.Game.Wait(ParseFloat(words.Next())); }},
    {"until", "section|popup|mode NAME | shown|hidden WIDGET | synced", Until},
    {"tap", "WIDGET | PARENT/WIDGET | X Y (fractions of the screen from the bottom left)", Tap},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"type", "TEXT (\\b is backspace, \\n is enter)",
     [](Run& run, Words& words) { run.Game.Type(Replace(Replace(words.Rest(), "\\b", "\b"), "\\n", "\n")); }},
    {"back", "", [](Run& run, Words&) { run.Game.Back(); }},
    {"fight", "[SECONDS] (an autopilot plays the strike, to its end or for that long)", Fight},
    {"open", "section|subsection|popup NAME [DATA]", Open},
    {"shot", "FILE.png", [](Run& run, Words& words) { run.Game.Screenshot(words.Rest()); }},
    {"dump", "", [](Run& run, Words&) { run.Output << DumpState(run.Game.GetWorld()) << std::endl; }},
    {"say", "TEXT", [](Run& run, Words& words) { run.Output << words.Rest() << std::endl; }},
    {"expect",
     "text WIDGET PART | record|preference KEY VALUE | holds KEY PART | change KEY N|up|down|some|none | tidy | quit",
     Expect},
    {"remember", "KEY... (record keys, for `expect change`)", Remember},
    {"set", "KEY VALUE (of the record)", Set},
    {"skip", "SECONDS (of the calendar)", [](Run& run, Words& words) { run.Game.SkipTime(ParseInt(words.Next())); }},
    {"resize", "WxH", Resize},
    {"monkey", "SECONDS (of random input, which must end at home)",
     [](Run& run, Words& words) {
         // Draws a fresh seed for each use, so two `monkey` lines in one script do not simply
         // repeat each other, yet the same script seed gives the same draws.
         run.Output << PlayLikeAMonkey(run.Game, ParseFloat(words.Next()), run.Luck.Range(0, 1 << 30)) << std::endl;
     }},
    {"veteran", "(restarts with a late record, which the seed chooses)",
     [](Run& run, Words&) { BecomeAVeteran(run.Game, run.Luck); }},
    {"rival", "(another player, who raids this one)", [](Run& run, Words&) { MeetARival(run.Luck); }},
    {"restart", "", [](Run& run, Words&) { run.Game.Restart(); }},
};

// The handler shares this cursor by reference, which is what lets the last check see words it did
// not use. That check comes after the command has acted: "back now" goes back and then fails.
void Perform(Run& run, Words words) {
    const std::string name = words.Next();
    const Command* command = std::ranges::find(kCommands, name, &Command::Name);
    Require(command != std::end(kCommands), "there is no such command");
    command->Perform(run, words);
    Require(words.AreUsedUp(), "there are words left over");
}

} // namespace

void RunScript(PlayedGame& game, std::istream& script, std::ostream& output) {
    Run run{game, output};
    std::string line;
    // Blank lines and comments are counted too, so that the number in an error matches the
    // script's own lines.
    for (int number = 1; std::getline(script, line); ++number) {
        if (TrimView(line).empty() || TrimView(line).starts_with('#')) continue;
        try {
            Perform(run, Words(line));
        } catch (const std::exception& error) {
            // Catches every standard exception, so a number that fails to parse is reported with
            // its line just like a failed expectation.
            throw PlayError(fmt::format("line {} ({}): {}", number, TrimView(line), error.what()));
        }
    }
}

void RunScript(PlayedGame& game, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream output;
    RunScript(game, lines, output);
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line ('#' first for a comment):\n";
    for (const Command& command : kCommands) text += fmt::format("  {} {}\n", command.Name, command.Usage);
    return text;
}

} // namespace redoubt
