#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace redoubt {

/// How a mesh is drawn, on top of the colours in its vertices. Several renderers may share one.
struct Material {
    enum class Blending { Opaque, Alpha, Additive };

    /// Unlit and see-through, as markers and overlays are.
    static std::shared_ptr<Material> Overlay(Color tint, TexturePtr texture = nullptr);

    /// Effects reach the fields by the names beside them. Setting an unknown name does nothing; reading one gives zero.
    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr texture);

    std::string Name;
    Color Tint = kWhite;     ///< "_Color" or "_TintColor"; an alpha below 1 blends even an opaque material
    Color Emission = kBlack; ///< "_EmissionColor"; added after lighting
    TexturePtr MainTexture;  ///< "_MainTex"; for quad, floor and box meshes
    float Flash = 0;         ///< "_FlashDns": the warm glow of a muzzle flash, 0..1

    float Highlight = 0;           ///< "_Effect": 1 shows a rim of light and a sweeping band
    float SweepPosition = 0;       ///< "_Position": the band, from -0.5 (feet) to 0.5 (head)
    Color HighlightColor = kWhite; ///< "_HighLightColor"
    Vec2 SweepHeights{0, 1.9f};    ///< the world heights of those feet and that head

    Blending Blend = Blending::Opaque;
    bool Unlit = false; ///< no light, shadow or fog
    bool TwoSided = false;
    bool ThroughWalls = false; ///< drawn last, whatever is in front of it
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace redoubt
