#pragma once

#include <map>
#include <optional>

#include "platform/core/JsonField.h"
#include "platform/render/Mesh.h"
#include "platform/render/model/Shape.h"

namespace redoubt {

/// What the colour names mean at one place of a model: swaps first, then the file's own names, then the palette.
struct ColorScope {
    /// Reads "name", "#rrggbb" or "#rrggbbaa", each with an optional "*factor".
    std::optional<Color> TryResolve(std::string_view text, int depth = 0) const;
    Color Resolve(const JsonField& field) const;

    const std::map<std::string, Color>& Palette;
    const std::map<std::string, std::string>& Own;
    std::map<std::string, Color> Swaps = {};
};

/// The look of a shape.
struct Paint {
    /// This paint with the fields that `json` names replaced.
    Paint With(const JsonField& json, const ColorScope& colors) const;

    Color Base = Color::Hex(0xB0B0B0);
    std::optional<Color> Top;
    std::optional<Color> FadeTo;
    SurfacePattern Pattern = SurfacePattern::Grain;
    float PatternScale = 1;
    float Vary = 0;
    float Facets = 0;
    float Glow = 0;
    float Shine = 0;
    bool Smooth = false;
};

/// Adds the shape's triangles to the mesh's open piece, and those of its coarse form as that piece's coarse ones.
/// `seed` decides its jitter and its random brightness.
void AddShape(Mesh& mesh, const Shape& shape, const Mat4& transform, const Paint& paint, std::uint32_t seed);

} // namespace redoubt
