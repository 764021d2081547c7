#pragma once

#include "platform/core/Color.h"

namespace redoubt {

/// The light and the air of a place. The defaults are a neutral studio. Sun and sky light add up.
struct Environment {
    Vec3 ToSun{-0.42f, 0.76f, 0.5f}; ///< unit length
    Color SunColor{0.44f, 0.41f, 0.25f, 1};
    Color SkyLight{0.64f, 0.65f, 0.82f, 1};    ///< falls on what looks up
    Color BounceLight{0.74f, 0.70f, 0.66f, 1}; ///< falls on what looks down

    Color Zenith{0.27f, 0.58f, 0.87f, 1};
    Color Horizon{0.88f, 0.87f, 0.82f, 1}; ///< also the colour of the fog
    Color SunGlow{1, 0.96f, 0.85f, 1};
    int Clouds = 14;
    Color CloudColor{1, 1, 1, 1};
    Color CloudShade{0.78f, 0.83f, 0.91f, 1};

    float FogStart = 1000; ///< metres from the camera
    float FogEnd = 2000;

    bool operator==(const Environment&) const = default;
};

} // namespace redoubt
