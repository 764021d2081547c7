/*
 * Reads the Persian and Arabic dictionaries from the content folder, shapes their texts and writes
 * them under the same names into the target folder.
 */
#include "bake/BakeLanguages.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/JsonField.h"
#include "platform/core/Shaping.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

constexpr std::string_view kFiles[] = {"fa.json", "ar.json"};
/// As a dictionary writes it.
constexpr std::string_view kLineBreak = "\\n";

std::string Shaped(std::string_view text) {
    // A dictionary holds a line break as a backslash and an n. It becomes a real break while
    // shaping, so that the two characters are not taken for text, and is put back afterwards.
    return Replace(ShapeArabic(Replace(text, kLineBreak, "\n")), "\n", kLineBreak);
}

std::string ShapedDictionary(const JsonField& source) {
    std::set<std::string> unshaped;
    for (const JsonField& name : source["Unshaped"].Items()) unshaped.insert(name.As<std::string>());

    nlohmann::json baked;
    for (const auto& [list, texts] : source.Members()) {
        // The list only steers the baking and is left out of the result.
        if (list == "Unshaped") continue;
        for (const auto& [name, field] : texts.Members()) {
            const auto text = field.As<std::string>();
            // Looked up by name alone, so an unshaped name stays as typed in whichever list it
            // occurs.
            baked[list][name] = unshaped.contains(name) ? text : Shaped(text);
        }
    }
    // Escaped, because an editor would reorder the shaped letters once more.
    constexpr bool kOnlyAscii = true;
    return baked.dump(1, ' ', kOnlyAscii) + '\n';
}

} // namespace

int BakeLanguages(const Path& folder, std::string_view prefix) {
    int count = 0;
    for (const std::string_view file : kFiles) {
        // An empty prefix matches both files.
        if (!file.starts_with(prefix)) continue;
        WriteFile(folder / file, ShapedDictionary(JsonField::Load(ContentPath("languages") / file)));
        ++count;
    }
    return count;
}

} // namespace redoubt
