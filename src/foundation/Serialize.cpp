/*
 * Converts data in two unrelated forms: a base as lines of labelled text, and single integers as
 * bytes. For text, `BaseReader` steps line by line while `ReadBase` fills a copy of the record, in
 * the order in which `SaveEmbedClientToASCII` writes. For bytes, the typed methods pass through
 * `Put` and `Take`, which share the bounds check in `Advance` and move the caller's `index` along.
 */
#include "foundation/Serialize.h"

#include <ostream>

#include "foundation/record/GameClient.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

/// Walks the lines of a base text. Values are taken by position; the labels between them are for people.
class BaseReader {
public:
    // The lines are views, so the text must outlive the reader.
    explicit BaseReader(std::string_view text) : lines_(SplitViews(text, '\n')) {}

    size_t LineNumber() const { return lineNumber_; }

    void NextLine() {
        // Counts from 1 and moves on before the check, so an error about a missing line names that
        // line.
        if (++lineNumber_ > lines_.size()) throw ParseError("the text ends before it");
        fields_ = SplitViews(lines_[lineNumber_ - 1], ';');
    }

    std::string_view Field(size_t index) const {
        if (index >= fields_.size()) throw ParseError("it has too few fields");
        return fields_[index];
    }

    GridPosition Position(size_t first) const {
        return {ParseInt16(Field(first)), ParseInt16(Field(first + 1)), ParseInt16(Field(first + 2))};
    }

private:
    std::vector<std::string_view> lines_;
    std::vector<std::string_view> fields_;
    size_t lineNumber_ = 0;
};

void ReadBase(BaseReader& reader, GameClient& base) {
    // The text holds no client number, so the one copied from the old record is replaced.
    base.client_no = -1;
    reader.NextLine();
    // Field 0 is the label: "Trophy;120;" has 120 in field 1.
    base.trophy = ParseInt(reader.Field(1));
    reader.NextLine();
    base.region_id = ParseInt(reader.Field(1));
    reader.NextLine();
    base.bomb_pos = reader.Position(1);
    reader.NextLine();
    base.safe_pos = reader.Position(1);
    // The record, not the text, sets how many tower lines are read. Too few lines fail; extra ones
    // are ignored.
    for (ClientTower& tower : base.towers_data) {
        reader.NextLine();
        // In "TowerID;4;Level;2;Pos & Rot;10;0;12;3;Extra;1;" the kind is field 1, the level 3,
        // the position 5 to 7, the rotation 8 and the flags 10. A new field in between would shift
        // those after it.
        tower.ID = static_cast<ClientTowerID>(ParseByte(reader.Field(1)));
        tower.Level = ParseByte(reader.Field(3));
        tower.Position = reader.Position(5);
        tower.Rotation = ParseByte(reader.Field(8));
        tower.ExtraFlags = static_cast<ClientBuildingExtraFlags>(ParseByte(reader.Field(10)));
    }
}

std::string PositionFields(GridPosition position) {
    // Ends with a semicolon, so the next field can follow directly.
    return Format("{0};{1};{2};", position.x, position.y, position.z);
}

template <class Byte>
std::span<Byte> Advance(std::span<Byte> bytes, size_t count, int& index) {
    // The negative check must come first, as the sum is unsigned. A throw leaves `index` unmoved.
    if (index < 0 || index + count > bytes.size()) {
        throw std::out_of_range(
            Format("{0} bytes at index {1} do not fit an array of {2}", count, index, bytes.size()));
    }
    // Moves `index` first and then steps back for the view: at index 4, 2 bytes give `index` 6 and
    // bytes 4 and 5.
    index += static_cast<int>(count);
    return bytes.subspan(index - count, count);
}

template <class T>
void Put(Serialize::Bytes bytes, T value, int& index) {
    auto bits = static_cast<std::uint64_t>(value);
    for (std::uint8_t& byte : Advance(bytes, sizeof(T), index)) {
        // Writes the lowest byte first, whatever the machine's own order. A 16-bit -2 becomes FE
        // FF.
        byte = static_cast<std::uint8_t>(bits);
        bits >>= 8;
    }
}

template <class T>
T Take(Serialize::ConstBytes bytes, int& index) {
    const Serialize::ConstBytes own = Advance(bytes, sizeof(T), index);
    std::uint64_t bits = 0;
    // Mirrors `Put`: FE FF gives 0xFFFE, and the cast to a signed 16-bit type turns that back into
    // -2.
    for (size_t i = 0; i < own.size(); ++i) bits |= std::uint64_t{own[i]} << (8 * i);
    return static_cast<T>(bits);
}

} // namespace

void Serialize::LoadEmbedClientFromASCII(GameClient& embedClient, std::string_view clientFileString) {
    BaseReader reader(clientFileString);
    // Parsing works on a copy, so a faulty text leaves `embedClient` unchanged. Members that the
    // text doesn't cover keep their values.
    GameClient base = embedClient;
    try {
        ReadBase(reader, base);
    } catch (const ParseError& error) {
        // Adds the line number, which the parsing functions don't know.
        throw ParseError(Format("Base text, line {0}: {1}", reader.LineNumber(), error.what()));
    }
    embedClient = std::move(base);
}

void Serialize::SaveEmbedClientToASCII(std::string_view trophy, const GameClient& embedClient, std::ostream& sw) {
    // The trophy comes from the caller, not from the record. `ReadBase` goes by position, so these
    // lines must keep their order.
    sw << Format("Trophy;{0};\nRegionID;{1};\n", trophy, embedClient.region_id);
    sw << "BombPos;" << PositionFields(embedClient.bomb_pos) << '\n';
    sw << "SafePos;" << PositionFields(embedClient.safe_pos) << '\n';
    for (const ClientTower& tower : embedClient.towers_data) {
        // A tower in the inventory is written with kind `None`, which keeps its line and so the
        // place of the towers after it.
        const ClientTowerID kind = tower.IsInsideInventory() ? ClientTowerID::None : tower.ID;
        // `ReadBase` reads the kind and the flags with `ParseByte`, so both must come out as
        // numbers.
        sw << Format("TowerID;{0};Level;{1};Pos & Rot;{2}{3};Extra;{4};\n", kind, tower.Level,
                     PositionFields(tower.Position), tower.Rotation, tower.ExtraFlags);
    }
}

// clang-format off
void Serialize::SrlzByte(Bytes bytes, std::uint8_t value, int& index) { Put(bytes, value, index); }
// The type of `value` alone sets the width, here 2 bytes.
void Serialize::SrlzChar(Bytes bytes, char16_t value, int& index) { Put(bytes, value, index); }
void Serialize::SrlzUShort(Bytes bytes, std::uint16_t value, int& index) { Put(bytes, value, index); }
void Serialize::SrlzShort(Bytes bytes, std::int16_t value, int& index) { Put(bytes, value, index); }
void Serialize::SrlzUint(Bytes bytes, std::uint32_t value, int& index) { Put(bytes, value, index); }
void Serialize::SrlzInt(Bytes bytes, std::int32_t value, int& index) { Put(bytes, value, index); }
void Serialize::SrlzULong(Bytes bytes, std::uint64_t value, int& index) { Put(bytes, value, index); }
void Serialize::SrlzLong(Bytes bytes, std::int64_t value, int& index) { Put(bytes, value, index); }

// The bytes carry no type or length, so reads must repeat the types and order of the writes.
std::uint8_t Serialize::DeSrlzByte(ConstBytes bytes, int& index) { return Take<std::uint8_t>(bytes, index); }
char16_t Serialize::DeSrlzChar(ConstBytes bytes, int& index) { return Take<char16_t>(bytes, index); }
std::uint16_t Serialize::DeSrlzUShort(ConstBytes bytes, int& index) { return Take<std::uint16_t>(bytes, index); }
std::int16_t Serialize::DeSrlzShort(ConstBytes bytes, int& index) { return Take<std::int16_t>(bytes, index); }
std::uint32_t Serialize::DeSrlzUint(ConstBytes bytes, int& index) { return Take<std::uint32_t>(bytes, index); }
std::int32_t Serialize::DeSrlzInt(ConstBytes bytes, int& index) { return Take<std::int32_t>(bytes, index); }
std::uint64_t Serialize::DeSrlzUlong(ConstBytes bytes, int& index) { return Take<std::uint64_t>(bytes, index); }
std::int64_t Serialize::DeSrlzLong(ConstBytes bytes, int& index) { return Take<std::int64_t>(bytes, index); }
// clang-format on

int Serialize::PowerInt(int a, int p) {
    // Unsigned, so that overflow wraps instead of being undefined: 2 to the power 32 gives 0. A
    // `p` of 0 or less gives 1.
    unsigned power = 1;
    for (int i = 0; i < p; ++i) power *= static_cast<unsigned>(a);
    return static_cast<int>(power);
}

} // namespace redoubt
