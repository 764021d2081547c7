/*
 * Draws text glyph by glyph from a cached layout, with an optional shadow or outline beneath and a
 * caret on top. Drawing and the size queries share that cache through `Layout`, which compares its
 * inputs with those of the last call.
 */
#include "platform/widgets/Label.h"

#include <cmath>

#include "platform/core/Shaping.h"
#include "platform/scene/World.h"
#include "platform/widgets/art/Painter.h"

namespace redoubt {
namespace {

/// In font sizes, from the caret's place on the baseline.
constexpr Rect kCaret{-0.04f, -0.15f, 0.08f, 0.95f};

void DrawGlyphs(Painter& painter, Font& font, const TextLayout& layout, Color color, Vec2 shift, float spread) {
    const float resolution = painter.Resolution();
    const Vec2 origin = painter.Snap(shift);
    for (const PlacedGlyph& placed : layout.Glyphs) {
        const Vec2 pen = placed.Origin * resolution;
        // Rounding to a subpixel step before taking the floor lets a pen just short of a pixel
        // move on to it. With four steps, 10.3 becomes pixel 10 and step 1, while 10.9 becomes
        // pixel 11 and step 0, never step 4.
        const float x = std::round(pen.x * Artwork::kSubpixels) / Artwork::kSubpixels;
        const Vec2 wholePen(std::floor(x), std::round(pen.y));
        const int subpixel = RoundToInt((x - wholePen.x) * Artwork::kSubpixels);
        const auto& [patch, corner] =
            painter.Art().GlyphAt(font, placed.Character, layout.Size * resolution, subpixel, spread * resolution);
        if (!patch.Picture) continue;
        const Vec2 min = origin + (wholePen + corner) / resolution;
        const auto [box, uv] = patch.OpaquePart(Between(min, min + patch.Pixels / resolution));
        painter.Box(patch.Picture, box, uv, color);
    }
}

} // namespace

void Label::Draw(Painter& painter) {
    const TextLayout& layout = Layout(painter.Size());
    // `Layout` must run first, since it is what fills in `format_`.
    Font& font = *format_.Typeface;
    const Color behind = EffectColor.WithAlpha(EffectColor.A * Tint.A);
    // The effect is drawn before the text so that it lies behind. By default a shadow falls 0.75
    // units to the right and 1.5 down.
    if (Effect == TextEffect::Shadow) DrawGlyphs(painter, font, layout, behind, {EffectSize / 2, -EffectSize}, 0);
    if (Effect == TextEffect::Outline) DrawGlyphs(painter, font, layout, behind, {0, 0}, EffectSize);
    DrawGlyphs(painter, font, layout, Tint, {0, 0}, 0);
    if (ShowsCaret) {
        const Vec2 min = painter.Snap(layout.Caret + kCaret.Min() * layout.Size);
        painter.Box(nullptr, Between(min, painter.Snap(min + kCaret.Size() * layout.Size)), {}, Tint);
    }
}

const TextLayout& Label::Layout(Vec2 box) const {
    const TextFormat format{
        &System<Fonts>().Get(FontName), FontSize, MinFontSize, LineSpacing, Align, VAlign, Fit, box};
    // `Text` and `ShapesText` are compared apart because the format holds neither. The returned
    // reference is to the cache, so a later call with other inputs changes what it shows.
    if (format != format_ || Text != laidOutText_ || ShapesText != shaped_) {
        format_ = format;
        laidOutText_ = Text;
        shaped_ = ShapesText;
        layout_ = LayOutText(ShapesText ? ShapeArabic(Text) : Text, format);
    }
    return layout_;
}

} // namespace redoubt
