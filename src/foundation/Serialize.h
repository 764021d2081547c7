#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

namespace redoubt {

class GameClient;

/// The text form of the bases built into the app, and numbers in byte arrays.
class Serialize {
public:
    /// Sets the record's trophies, region, bomb, safe and tower slots. A `ParseError` names the line and leaves the
    /// record as it was.
    static void LoadEmbedClientFromASCII(GameClient& embedClient, std::string_view clientFileString);
    /// A tower in the inventory is written as an empty slot.
    static void SaveEmbedClientToASCII(std::string_view trophy, const GameClient& embedClient, std::ostream& sw);

    // Little-endian. Each moves `index` past the value, or throws `std::out_of_range` if the array ends before it.
    using Bytes = std::span<std::uint8_t>;
    static void SrlzByte(Bytes bytes, std::uint8_t value, int& index);
    static void SrlzChar(Bytes bytes, char16_t value, int& index);
    static void SrlzUShort(Bytes bytes, std::uint16_t value, int& index);
    static void SrlzShort(Bytes bytes, std::int16_t value, int& index);
    static void SrlzUint(Bytes bytes, std::uint32_t value, int& index);
    static void SrlzInt(Bytes bytes, std::int32_t value, int& index);
    static void SrlzULong(Bytes bytes, std::uint64_t value, int& index);
    static void SrlzLong(Bytes bytes, std::int64_t value, int& index);

    using ConstBytes = std::span<const std::uint8_t>;
    static std::uint8_t DeSrlzByte(ConstBytes bytes, int& index);
    static char16_t DeSrlzChar(ConstBytes bytes, int& index);
    static std::uint16_t DeSrlzUShort(ConstBytes bytes, int& index);
    static std::int16_t DeSrlzShort(ConstBytes bytes, int& index);
    static std::uint32_t DeSrlzUint(ConstBytes bytes, int& index);
    static std::int32_t DeSrlzInt(ConstBytes bytes, int& index);
    static std::uint64_t DeSrlzUlong(ConstBytes bytes, int& index);
    static std::int64_t DeSrlzLong(ConstBytes bytes, int& index);

    /// 1 when p is not positive. Wraps around on overflow.
    static int PowerInt(int a, int p);
};

} // namespace redoubt
