#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace redoubt {

/// The names of an enum whose values count from 0, in that order.
template <class Enum, size_t Count>
struct EnumNames {
    std::array<std::string_view, Count> Names;

    /// "" for a number that is no value of the enum.
    constexpr std::string_view NameOf(Enum value) const {
        const auto index = static_cast<size_t>(value);
        return index < Count ? Names[index] : "";
    }

    /// Only the exact name counts: no other letter case, no white space, no number.
    constexpr std::optional<Enum> Find(std::string_view name) const {
        for (size_t i = 0; i < Count; ++i) {
            if (Names[i] == name) return static_cast<Enum>(i);
        }
        return std::nullopt;
    }
};

} // namespace redoubt
