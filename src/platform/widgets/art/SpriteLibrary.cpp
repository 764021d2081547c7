/*
 * Maps sprite names to files and icon characters, and loads each sprite on its first `Find`. The
 * constructor only lists files; `Find` records the name, then `Load` makes a source from an icon,
 * a vector file or a baked picture. `Prefetch` may start a decode earlier, which `Read` then
 * collects. Loaded entries are never erased, so the pointers that `Find` returns last as long as
 * the library.
 */
#include "platform/widgets/art/SpriteLibrary.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/core/Log.h"

namespace redoubt {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
/// The font names its glyphs only through ligatures; its package's style sheet lists their code points.
constexpr const char* kIconList = "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css";

/// Reads rules of the form `.material-icons.home:before { content: "\e88a"; }`.
std::map<std::string, char32_t, std::less<>> ReadIconList() {
    constexpr std::string_view kRule = ".material-icons.";
    std::map<std::string, char32_t, std::less<>> icons;
    const std::string css = FileExists(kIconList) ? ReadFile(kIconList) : "";
    for (std::size_t rule = css.find(kRule); rule != css.npos; rule = css.find(kRule, rule + 1)) {
        // A CSS class name cannot start with a digit, so leading underscores are skipped: `_360`
        // is stored as `360`.
        const std::size_t nameStart = css.find_first_not_of('_', rule + kRule.size());
        const std::size_t nameEnd = css.find(':', nameStart);
        const std::size_t escape = css.find('\\', nameEnd);
        // A failed search passes npos on to the next one, so this single test covers all three.
        if (escape == css.npos) break;
        unsigned code = 0;
        std::from_chars(css.data() + escape + 1, css.data() + css.size(), code, 16);
        icons[css.substr(nameStart, nameEnd - nameStart)] = code;
    }
    return icons;
}

} // namespace

SpriteLibrary::SpriteLibrary(const Path& contentFolder) {
    // The first file to take a name keeps it, so a vector picture wins over a baked one of the
    // same name.
    AddFiles(contentFolder / "sprites", ".svg");
    AddFiles(contentFolder / "baked/sprites", ".png");
    AddFiles(contentFolder / "baked/sprites", ".jpg");
}

void SpriteLibrary::AddFiles(const Path& folder, std::string_view extension) {
    // With the error code, a folder that does not exist yields no entries instead of throwing.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
        if (entry.path().extension() != extension) continue;
        const auto [known, isNew] = files_.emplace(entry.path().stem().string(), entry.path());
        if (isNew) continue;
        Log::Fault(fmt::format("Two sprites have one name: {} and {}", known->second.string(), entry.path().string()));
    }
}

bool SpriteLibrary::Has(std::string_view name) {
    return files_.contains(name) || IconOf(name) != 0;
}

const SpriteSource* SpriteLibrary::Find(std::string_view name) {
    auto found = loaded_.find(name);
    if (found == loaded_.end()) {
        // The empty entry goes in before loading, so that a failure is remembered and later calls
        // return null without another attempt or report.
        found = loaded_.emplace(name, std::nullopt).first;
        if (Has(name)) {
            Log::Guard("a sprite", [&] { found->second = Load(name); });
        } else {
            Log::Fault(fmt::format("There is no sprite named \"{}\"", name));
        }
    }
    const std::optional<SpriteSource>& source = found->second;
    return source ? &*source : nullptr;
}

SpriteSource SpriteLibrary::Load(std::string_view name) {
    // `Find` has already added this name, so ids start at 1, and they stay unique because the map
    // only grows. `Artwork` builds its keys from them.
    SpriteSource source{.Id = static_cast<int>(loaded_.size()), .Icon = IconOf(name)};
    if (source.Icon != 0) return source;
    const Path& file = files_.find(name)->second;
    if (file.extension() == ".svg") {
        source.Size = source.Vector.emplace(file).Size();
    } else {
        // Reading it whole is what shows that it is sound.
        Image& picture = source.FirstRead.emplace(Read(name, file));
        source.Baked = file;
        source.Size = {picture.Width(), picture.Height()};
    }
    return source;
}

Image SpriteLibrary::Read(std::string_view name, const Path& file) {
    const auto read = reading_.find(name);
    if (read == reading_.end()) return Image::Load(file);
    std::future<Image> decoding = std::move(read->second);
    // Erased before `get`, which waits for the decoding and rethrows its error, so that no spent
    // future stays behind.
    reading_.erase(read);
    return decoding.get();
}

void SpriteLibrary::Prefetch(std::string_view name) {
    const auto file = files_.find(name);
    if (file == files_.end() || file->second.extension() == ".svg" || loaded_.contains(name) || reading_.contains(name))
        return;
    // The path is copied, so the thread touches no member. A future from `std::async` waits in its
    // destructor, so destroying the library waits for unfinished decodes.
    reading_.emplace(name, std::async(std::launch::async, [path = file->second] { return Image::Load(path); }));
}

char32_t SpriteLibrary::IconOf(std::string_view name) {
    if (!name.starts_with(kIconPrefix)) return 0;
    if (icons_.empty()) icons_ = ReadIconList();
    const auto found = icons_.find(name.substr(kIconPrefix.size()));
    return found == icons_.end() ? 0 : found->second;
}

} // namespace redoubt
