#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/Screen.h"

namespace redoubt::gl {

class ShadowMap;

/// What a quality level buys.
struct QualitySettings {
    int StillShadowSize;
    int MovingShadowSize; ///< 0 for blobs alone
    bool Patterns;
    float SmallestPixels; ///< shapes smaller than this on screen are left out
    float CoarsePixels;   ///< so are bevels narrower than this
    float RenderScale;    ///< of the screen's render size on each axis; the canvas keeps the window's
};

inline const QualitySettings& SettingsFor(Quality quality) {
    // Low leaves off every bevel.
    static constexpr QualitySettings kLevels[] = {
        {2048, 0, false, 4, 1e6f, 0.75f}, {2048, 0, true, 2.5f, 1.5f, 1}, {4096, 2048, true, 1, 0, 1}};
    return kLevels[Clamp(static_cast<int>(quality), 0, 2)];
}

/// The share of the depth range that a camera draws in.
enum class Depths {
    All,
    Beyond,  ///< all but the nearest sliver, which a camera drawn over it takes
    Nearest, ///< that sliver: drawn over another camera without clearing the depth it left
};

/// One camera's turn, and all that is settled before it draws.
struct Shot {
    bool Films(const Component& component) const { return Lens.Mask & MaskOf(component.Owner().Layer()); }

    const Camera& Lens;
    const Lighting* Place; ///< may be null
    Environment Air;
    const QualitySettings& Settings;
    Mat4 ViewProjection;
    Depths Share = Depths::All;
    const ShadowMap* StillShadows = nullptr;
    const ShadowMap* MovingShadows = nullptr;
    /// The place has just been loaded: the time to compile the shaders that its first muzzle flash will need.
    bool WarmsUp = false;
};

} // namespace redoubt::gl
