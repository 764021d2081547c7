#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/TarnelDebug.h"
#include "foundation/language/AppStore.h"

namespace redoubt {

/// What a language makes of a label's text.
struct LocalisedLabel {
    enum class Side { Unchanged, Left, Right };

    std::string Text;
    Side Align = Side::Unchanged;
};

/// One language's dictionary. Right-to-left texts are stored ready to draw: no look-up shapes them.
class GameLang {
public:
    enum class Alignment { LeftToRight, RightToLeft };

    /// In `Value`, a backslash and an 'n' stand for a line break.
    struct LangText {
        std::string Name;
        std::string Value = {};

        /// `Value` with real line breaks.
        std::string Shown() const;
        bool operator==(const LangText&) const = default;
    };

    /// Fonts are named by the stem of their file.
    struct LangFont {
        std::string SrcFont;
        std::string DesFont;
    };

    EnumLangs EnumLang = EnumLangs::en;
    Alignment LangAlign = Alignment::LeftToRight;
    std::string DicFile; ///< The text of the dictionary file built into the app.

    std::vector<LangText> StTexts;        ///< Label texts, named between two '%'.
    std::vector<LangText> DyTexts;        ///< `Dic` keys, named between two '%'.
    std::vector<LangText> DBTexts;        ///< Named by the database's own text.
    std::vector<LangText> MissionScripts; ///< Named freely.
    std::vector<LangText> SpNames;        ///< Sprites to swap. Not in the dictionary file.
    std::vector<LangFont> Fonts;          ///< Fonts to swap. Not in the dictionary file.

    /// The English texts that were asked for and have no entry, for the tests of the translations.
    mutable std::set<std::string> Untranslated;

    /// Takes the lists of the local dictionary file, which the first start copies from `DicFile` and each download
    /// replaces. That file may be older than the build, so the built-in texts that it lacks are kept. A debug build
    /// keeps the built-in lists, so that an edit shows at once. Trouble is only logged.
    void Init(const std::filesystem::path& dataFolder, DebugMODE debugMode);

    /// Reads a dictionary file: four lines, each a JSON array of {"Name", "Value"} objects. A text of fewer lines
    /// changes nothing. A bad line throws `ParseError`, with the lists of the lines before it replaced.
    void ReadDicFile(std::string_view text);
    /// The text that `ReadDicFile` reads.
    std::string SerialieDicFile() const;

    /// Reads "%key%" with an optional "$Right" or "$Left", which names the side in a right-to-left layout.
    /// A text with no entry stays whole.
    LocalisedLabel LocaliseLabel(std::string_view text) const;
    std::string LocaliseSprite(std::string_view spriteName) const;
    std::string LocaliseFont(std::string_view fontName) const;

    /// The first entry with exactly that name, or null.
    static const LangText* Find(const std::vector<LangText>& texts, std::string_view name);
};

} // namespace redoubt
