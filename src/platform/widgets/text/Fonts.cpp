/*
 * Indexes the installed `.ttf` files, opens them with FreeType and turns characters into glyph
 * pictures. Get joins the wanted face and its fall-backs into a Font, which is built on the first
 * request and then kept. Measuring and drawing both go through Lookup, which chooses a face for a
 * character once and remembers it. Several Fonts may share a face, and the faces belong to the
 * FreeType library, so a Font is of use only while its Fonts object lives.
 */
#include "platform/widgets/text/Fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"

namespace redoubt {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
// The order matters: Lookup takes the first face that has the character.
constexpr const char* kRegularFallbacks[] = {"NotoSansArabic-Regular", "NotoSans-Regular", "NotoSansSymbols-Regular",
                                             "NotoSansSymbols2-Regular"};
constexpr const char* kBoldFallbacks[] = {"NotoSansArabic-Bold", "NotoSans-Bold", "NotoSansSymbols-Bold",
                                          "NotoSansSymbols2-Regular"};

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

// Replaces the glyph by its outer border, which when filled is the same shape grown by `pixels`.
// The old outline is freed on the way. Without a stroker the glyph stays as it was.
void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker)) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// FreeType stores the top row first and Image the bottom row, so rows are written in reverse.
// `top` is measured from the baseline up to the top edge: with a top of 10 and 12 rows, the corner
// lies at -2.
GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    GlyphImage image{Image(width, height), Vec2(glyph.left, glyph.top - height)};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        for (int x = 0; x < width; ++x) image.Picture.At(x, height - 1 - y) = {255, 255, 255, row[x]};
    }
    return image;
}

} // namespace

GlyphImage Font::Render(char32_t character, float pixelSize, float shift, float spread) {
    const Glyph& found = Lookup(character);
    FT_Glyph glyph = nullptr;
    // Light hinting moves points only up and down, so the advances measured without a size still hold.
    if (!found.Face || FT_Set_Char_Size(found.Face, 0, ToFixed(pixelSize), 0, 0) ||
        FT_Load_Glyph(found.Face, found.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(found.Face->glyph, &glyph)) {
        return {};
    }
    // Thickening works on the outline, so it has to come before the bitmap is made.
    if (spread > 0) Thicken(glyph, spread);
    FT_Vector origin{ToFixed(shift), 0};
    // On success the outline is freed and `glyph` points to the bitmap; on failure it is still the
    // outline. Either way one FT_Done_Glyph is left to do.
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true);
    GlyphImage image = failed ? GlyphImage{} : ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return image;
}

// An entry is made even when there are no faces; it keeps a null face and zero metrics, which
// Render answers with an empty picture.
const Font::Glyph& Font::Lookup(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew || faces_.empty()) return glyph;

    // A character that no face has shows as the last one's empty box.
    const auto owner = std::ranges::find_if(faces_, [&](FT_Face face) { return FT_Get_Char_Index(face, character); });
    glyph.Face = owner == faces_.end() ? faces_.back() : *owner;
    glyph.Index = FT_Get_Char_Index(glyph.Face, character);
    // Unscaled metrics are in font units, so dividing by the em gives font sizes: an advance of
    // 600 in an em of 1000 becomes 0.6.
    if (FT_Load_Glyph(glyph.Face, glyph.Index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = glyph.Face->glyph->metrics;
        const float em = glyph.Face->units_per_EM;
        const FT_Pos middle = metrics.horiBearingX + metrics.width / 2;
        glyph.Size = {metrics.horiAdvance / em, middle / em};
    }
    return glyph;
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType did not start");
    for (const char* folder : kFontFolders) {
        std::error_code missingFolder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, missingFolder)) {
            // The first file found with a given stem wins, as emplace leaves an existing entry
            // alone.
            if (entry.path().extension() == ".ttf") files_.emplace(entry.path().stem().string(), entry.path());
        }
    }
}

// This also closes the faces opened from the library.
Fonts::~Fonts() {
    FT_Done_FreeType(library_);
}

Font& Fonts::Get(std::string_view name) {
    if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;
    std::vector<FT_Face> faces{OpenFace(std::string(name))};
    for (const char* fallback : name.ends_with("Bold") ? kBoldFallbacks : kRegularFallbacks) {
        faces.push_back(OpenFace(fallback));
    }
    std::erase(faces, nullptr);
    // The id is the number of fonts made before this one, which stays unique because none is
    // removed. Map nodes do not move, so the returned reference outlasts later calls.
    return fonts_.emplace(name, Font(static_cast<int>(fonts_.size()), std::move(faces))).first->second;
}

FT_Face Fonts::OpenFace(const std::string& name) {
    // The entry is made before the file is opened, so a failure is remembered as null and logged
    // only once.
    const auto [entry, isNew] = faces_.try_emplace(name);
    if (!isNew) return entry->second;
    const auto file = files_.find(name);
    if (file == files_.end() || FT_New_Face(library_, file->second.c_str(), 0, &entry->second)) {
        entry->second = nullptr;
        Log::Fault(fmt::format("The font {}.ttf is not installed, or is damaged", name));
    }
    return entry->second;
}

} // namespace redoubt
