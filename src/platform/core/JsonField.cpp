/*
 * Reads JSON through light handles: each JsonField pairs a pointer to one value with shared
 * ownership of the whole parsed document, so a field outlives the one it came from. Load and Parse
 * make the root handle; operator[], Items and Members hand out handles further down. The As
 * specialisations check the type before they convert, and a mismatch ends in Fail, which searches
 * the tree for the value's address to name its place.
 */
#include "platform/core/JsonField.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace redoubt {
namespace {

using Json = nlohmann::ordered_json;

/// The way from `from` down to `target`, such as ".nodes[2].size". Worked out only when there is an error to report.
std::optional<std::string> WayTo(const Json& from, const Json& target) {
    // Compares addresses, not contents, so equal values in different places are told apart. The
    // empty way means "found here", while nullopt means "not in this branch".
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items())
        if (const auto rest = WayTo(child.value(), target))
            return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
    return std::nullopt;
}

template <class Vector>
Vector ReadVector(const JsonField& field) {
    const auto items = field.Items();
    if (std::ssize(items) != Vector::length()) field.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    // Each number is read through its own field, so a bad second entry is reported with its index,
    // as in "size[1]".
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].As<float>();
    return vector;
}

} // namespace

struct JsonField::Document {
    Path File;
    Json Root;
};

JsonField JsonField::Load(const Path& file) {
    return Parse(ReadFile(file), file);
}

JsonField JsonField::Parse(std::string_view text, const Path& file) {
    try {
        // The flags after the null callback turn on exceptions and the skipping of comments. The
        // document must reach its final place on the heap before a field points into it.
        const auto document = std::make_shared<Document>(Document{file, Json::parse(text, nullptr, true, true)});
        return {document, document->Root};
    } catch (const Json::exception& error) {
        throw FileError(file, error.what());
    }
}

// False for a value that is not an object. A member that holds null counts as present, so Get then
// fails in As and does not use the fallback.
bool JsonField::Has(std::string_view key) const {
    return value_->contains(key);
}

JsonField JsonField::operator[](std::string_view key) const {
    const auto member = value_->find(key);
    if (member == value_->end()) Fail(fmt::format("\"{}\" is missing", key));
    return {document_, *member};
}

std::vector<JsonField> JsonField::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<JsonField> items;
    for (const Json& item : *value_) items.push_back({document_, item});
    return items;
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonField>> members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), JsonField(document_, member.value()));
    return members;
}

void JsonField::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Fails on the member and not on the object, so that the message names the unknown key.
    for (const auto& [key, member] : Members())
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown field");
}

bool JsonField::IsNumber() const {
    return value_->is_number();
}

bool JsonField::IsText() const {
    return value_->is_string();
}

bool JsonField::IsArray() const {
    return value_->is_array();
}

bool JsonField::IsObject() const {
    return value_->is_object();
}

template <>
bool JsonField::As() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

template <>
int JsonField::As() const {
    // The type test refuses 3.0, which is stored as a float. The range is tested as a double
    // before narrowing, and -2147483648 is refused too, since its magnitude exceeds the largest
    // int.
    if (!value_->is_number_integer() || std::abs(value_->get<double>()) > std::numeric_limits<int>::max())
        Fail("expected a whole number");
    return value_->get<int>();
}

template <>
float JsonField::As() const {
    if (!IsNumber() || std::abs(value_->get<double>()) > std::numeric_limits<float>::max()) Fail("expected a number");
    return value_->get<float>();
}

template <>
std::string JsonField::As() const {
    if (!IsText()) Fail("expected a text");
    return value_->get<std::string>();
}

template <>
Vec2 JsonField::As() const {
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 JsonField::As() const {
    return ReadVector<Vec3>(*this);
}

template <>
Color JsonField::As() const {
    const auto text = As<std::string>();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is not a hex digit, so reaching the end proves
    // that all digits are good.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        Fail("expected a colour such as \"#FF9F1C\"");
    // With alpha, the lowest byte is split off: "#FF9F1C80" gives the colour FF9F1C and the alpha
    // 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

void JsonField::Fail(std::string_view problem) const {
    // The root has an empty way, so its problem is reported without a prefix; ".nodes[2].size"
    // loses its leading dot.
    std::string way = WayTo(document_->Root, *value_).value_or("");
    if (way.starts_with('.')) way.erase(0, 1);
    throw FileError(document_->File, way.empty() ? std::string(problem) : fmt::format("{}: {}", way, problem));
}

} // namespace redoubt
