#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Files.h"

namespace redoubt {

/// One place in a JSON content file. Every accessor throws a FileError that names the file and the field.
class JsonField {
public:
    /// Comments are allowed in the file.
    static JsonField Load(const Path& file);
    static JsonField Parse(std::string_view text, const Path& file);

    bool Has(std::string_view key) const;
    /// A member that must exist.
    JsonField operator[](std::string_view key) const;
    std::vector<JsonField> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, JsonField>> Members() const;
    /// Fails on any other member, which catches misspellings.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// For bool, int, float, std::string, Vec2, Vec3 and Color ("#RRGGBB" or "#RRGGBBAA").
    template <class T>
    T As() const;
    /// A member that may be left out.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].As<T>() : fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonField(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : document_(std::move(document)), value_(&value) {}

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
};

// clang-format off
template <> bool JsonField::As() const;
template <> int JsonField::As() const;
template <> float JsonField::As() const;
template <> std::string JsonField::As() const;
template <> Vec2 JsonField::As() const;
template <> Vec3 JsonField::As() const;
template <> Color JsonField::As() const;
// clang-format on

} // namespace redoubt
