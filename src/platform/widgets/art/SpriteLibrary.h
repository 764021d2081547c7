#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Files.h"
#include "platform/widgets/art/Svg.h"

namespace redoubt {

/// What a sprite's name stands for: a vector picture, a baked one, or else a character of the icon font.
struct SpriteSource {
    int Id = 0;
    /// Its natural size, which gives its shape and the scale of its slices.
    Vec2 Size{1, 1};
    std::optional<Svg> Vector;
    /// The file of a baked picture. Its pixels are read by whoever draws it, so that they can be let go of.
    Path Baked;
    /// The pixels of the read that found the baked picture sound, for the first that draws it to take: a loading
    /// screen's picture takes tens of milliseconds to decode, and it is drawn as soon as it is found.
    mutable std::optional<Image> FirstRead;
    char32_t Icon = 0;
};

/// Finds sprites by name, and reads each when it is first asked for.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const Path& contentFolder);

    bool Has(std::string_view name);
    /// Null for one that is missing or damaged, which is reported as a fault the first time.
    const SpriteSource* Find(std::string_view name);
    /// Starts decoding a baked picture on another thread, for its first Find to take. A loading screen's picture is
    /// known some frames before it is drawn, and takes tens of milliseconds to decode.
    void Prefetch(std::string_view name);

private:
    void AddFiles(const Path& folder, std::string_view extension);
    SpriteSource Load(std::string_view name);
    /// A prefetched picture, or else one read now.
    Image Read(std::string_view name, const Path& file);
    /// 0 unless `name` is that of an icon.
    char32_t IconOf(std::string_view name);

    std::map<std::string, Path, std::less<>> files_;
    std::map<std::string, char32_t, std::less<>> icons_;
    std::map<std::string, std::optional<SpriteSource>, std::less<>> loaded_;
    std::map<std::string, std::future<Image>, std::less<>> reading_;
};

} // namespace redoubt
