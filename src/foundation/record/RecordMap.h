#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace redoubt {

using RecordValue = std::variant<bool, std::int64_t, std::string>;

/// Numbers in decimal, booleans as "True" and "False", texts as they are.
std::string ToText(const RecordValue& value);

/// A player record under the server's key names. Keys keep the order in which they were first set.
class RecordMap {
public:
    using Entry = std::pair<std::string, RecordValue>;

    /// Throws `RecordError` unless the text is a JSON object. Null members are left out; fractions, arrays and
    /// objects are kept as texts that no number reader accepts.
    static RecordMap FromJson(std::string_view json);

    /// A compact JSON object.
    std::string ToJson() const;

    void Set(std::string_view key, RecordValue value);
    void Remove(std::string_view key);

    /// Null when the key is absent.
    const RecordValue* Find(std::string_view key) const;
    /// The value's text form; "" when the key is absent.
    std::string Text(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Those of `keys` that are present, in the order given.
    RecordMap Only(std::span<const std::string> keys) const;

    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const RecordMap&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace redoubt
