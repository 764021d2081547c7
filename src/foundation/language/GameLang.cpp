/*
 * Loads, merges and writes a language's dictionary, and looks up texts, sprites and fonts in it.
 * `Init` replaces the built-in lists by those of the local file and then adds back the entries
 * that the file lacks. `kLists` fixes which list stands on which line, and reading, writing and
 * merging all go through it, so changing its order changes the file format.
 */
#include "foundation/language/GameLang.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/CommonDB.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

using Texts = std::vector<GameLang::LangText>;

/// The lines of a dictionary file.
constexpr Texts GameLang::*kLists[] = {&GameLang::StTexts, &GameLang::DyTexts, &GameLang::DBTexts,
                                       &GameLang::MissionScripts};

Texts ReadList(std::string_view line, size_t lineNumber) {
    try {
        const nlohmann::json entries = nlohmann::json::parse(line);
        Texts texts;
        // `get_ref` throws for a line that is valid JSON but no array; that error too becomes a
        // `ParseError` with the line's number.
        for (const nlohmann::json& entry : entries.get_ref<const nlohmann::json::array_t&>()) {
            // An entry must have a "Name", while a missing "Value" gives an empty text.
            texts.push_back({entry.at("Name").get<std::string>(), entry.value("Value", "")});
        }
        return texts;
    } catch (const nlohmann::json::exception& error) {
        throw ParseError(Format("Dictionary, line {0}: {1}", lineNumber, error.what()));
    }
}

std::string WriteList(const Texts& texts) {
    auto entries = nlohmann::json::array();
    for (const GameLang::LangText& text : texts) entries.push_back({{"Name", text.Name}, {"Value", text.Value}});
    // `dump` without an indent writes no line breaks and escapes those inside texts, which keeps
    // each list on one line.
    return entries.dump();
}

void AddMissing(Texts& texts, const Texts& builtIn) {
    for (const GameLang::LangText& text : builtIn) {
        // An entry already in `texts` wins over the built-in one, even if its value is empty. The
        // search covers what was just added, so a name repeated in `builtIn` is added once.
        if (!GameLang::Find(texts, text.Name)) texts.push_back(text);
    }
}

// The tag is mirrored for a left-to-right language: "Right" gives `Right` in a right-to-left one
// and `Left` otherwise. Any other tag, or none, leaves the label's side alone.
LocalisedLabel::Side SideOf(std::string_view tag, GameLang::Alignment direction) {
    using enum LocalisedLabel::Side;
    const bool rightToLeft = direction == GameLang::Alignment::RightToLeft;
    if (tag == "Right") return rightToLeft ? Right : Left;
    if (tag == "Left") return rightToLeft ? Left : Right;
    return Unchanged;
}

} // namespace

std::string GameLang::LangText::Shown() const {
    return Replace(Value, "\\n", "\n");
}

void GameLang::Init(const std::filesystem::path& dataFolder, DebugMODE debugMode) {
    if (debugMode != DebugMODE::NoDebug || dataFolder.empty()) return;
    // Copied before the file is read, because reading replaces the lists that the merge below
    // needs.
    const GameLang builtIn = *this;
    try {
        const Path file = CommonDB::LocalDicPath(dataFolder, NameOf(EnumLang));
        if (!FileExists(file)) {
            TarnelDebug::Log("Writing Dic File for the first time");
            WriteFile(file, DicFile);
        }
        ReadDicFile(ReadFile(file));
    } catch (const std::runtime_error& error) {
        Log::Error(Format("Dic Init Problem! {0}", error.what()));
    }
    // Runs after a logged failure as well, so lists that were replaced before a bad line also get
    // their missing entries back.
    for (const auto list : kLists) AddMissing(this->*list, builtIn.*list);
}

void GameLang::ReadDicFile(std::string_view text) {
    const std::vector<std::string_view> lines = SplitViews(text, '\n');
    // Only too few lines are refused; lines after the fourth, such as an empty last one, are
    // ignored.
    if (lines.size() < std::size(kLists)) return;
    for (size_t i = 0; i < std::size(kLists); ++i) this->*kLists[i] = ReadList(lines[i], i + 1);
}

std::string GameLang::SerialieDicFile() const {
    std::vector<std::string> lines;
    for (const auto list : kLists) lines.push_back(WriteList(this->*list));
    return Join(lines, "\n");
}

LocalisedLabel GameLang::LocaliseLabel(std::string_view text) const {
    const std::vector<std::string_view> parts = SplitViews(text, '$');
    const std::string_view key = parts.front();
    // For "%ok%$Right" the key is "%ok%". Without an entry the text comes back with its tag still
    // in it, though the side is set all the same.
    const LangText* entry = key.starts_with('%') && key.ends_with('%') ? Find(StTexts, key) : nullptr;
    return {entry ? entry->Shown() : std::string(text), SideOf(parts.size() > 1 ? parts[1] : "", LangAlign)};
}

std::string GameLang::LocaliseSprite(std::string_view spriteName) const {
    const LangText* entry = Find(SpNames, spriteName);
    // Returns the value as stored, since a sprite's name has no line breaks to restore.
    return entry ? entry->Value : std::string(spriteName);
}

std::string GameLang::LocaliseFont(std::string_view fontName) const {
    const auto entry = std::ranges::find(Fonts, fontName, &LangFont::SrcFont);
    return entry != Fonts.end() ? entry->DesFont : std::string(fontName);
}

const GameLang::LangText* GameLang::Find(const std::vector<LangText>& texts, std::string_view name) {
    const auto entry = std::ranges::find(texts, name, &LangText::Name);
    // Points into `texts`, so the result is valid only until that list is changed or replaced.
    return entry != texts.end() ? &*entry : nullptr;
}

} // namespace redoubt
