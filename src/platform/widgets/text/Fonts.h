#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace redoubt {

class World;

/// White, with the glyph's coverage as alpha.
struct GlyphImage {
    Image Picture;
    Vec2 Corner{0, 0}; ///< its bottom left, in pixels from the glyph's origin
};

/// A typeface, followed by those that lend it the characters it lacks.
class Font {
public:
    /// In font sizes.
    struct Metrics {
        float Advance = 0;
        float InkCenter = 0; ///< from the origin to the middle of what is drawn
    };

    Font(int id, std::vector<FT_FaceRec_*> faces) : id_(id), faces_(std::move(faces)) {}

    int Id() const { return id_; }
    /// False for a character that would be drawn as an empty box.
    bool Has(char32_t character) { return Lookup(character).Index != 0; }
    Metrics Measure(char32_t character) { return Lookup(character).Size; }
    /// `shift` moves the glyph right by a fraction of a pixel; `spread` thickens it by that many pixels all round.
    GlyphImage Render(char32_t character, float pixelSize, float shift = 0, float spread = 0);

private:
    struct Glyph {
        FT_FaceRec_* Face = nullptr;
        unsigned Index = 0;
        Metrics Size;
    };

    const Glyph& Lookup(char32_t character);

    int id_;
    std::vector<FT_FaceRec_*> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

/// The fonts installed on the device, by the stem of their file, opened when first asked for.
class Fonts {
public:
    Fonts();
    explicit Fonts(World&) : Fonts() {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// A font that is not installed is reported once, and drawn with the fall-backs alone.
    Font& Get(std::string_view name);

private:
    /// Null when it is missing or damaged.
    FT_FaceRec_* OpenFace(const std::string& name);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::string, FT_FaceRec_*> faces_;
    std::map<std::string, Font, std::less<>> fonts_;
};

} // namespace redoubt
