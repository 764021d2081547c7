/*
 * Tags an object with its surface material and looks such a material up by name.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/scene/Component.h"

namespace redoubt {

/// Says what an object's surface is made of.
class MaterialType : public Component {
public:
    enum class MaterialTypeEnum { Plaster, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water, Snow };

    static std::optional<MaterialTypeEnum> Named(std::string_view name) {
        constexpr std::array<std::string_view, 11> kNames{"Plaster",  "Metall", "Folliage", "Rock",  "Wood", "Brick",
                                                          "Concrete", "Dirt",   "Glass",    "Water", "Snow"};
        const auto found = std::ranges::find(kNames, name);
        if (found == kNames.end()) return std::nullopt;
        // The position in `kNames` becomes the enum's value, so both lists must keep the same
        // order: "Rock" is found at 3, which is Rock. Names match by exact spelling and case.
        return static_cast<MaterialTypeEnum>(found - kNames.begin());
    }

    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;
};

} // namespace redoubt
