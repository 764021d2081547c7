#pragma once

#include <cstdint>

namespace redoubt {

/// A set of object layers (0..31), one bit each. Cameras and casts see only the layers in their mask.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}

} // namespace redoubt
