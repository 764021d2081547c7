#include "foundation/record/RecordMap.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/record/RecordError.h"

namespace redoubt {
namespace {

/// Reads the members of one object without building a tree, so that nesting of any depth costs no stack.
class MemberReader final : public nlohmann::json::json_sax_t {
public:
    /// Far more than a record has. It bounds the work, because a map is searched from end to end.
    static constexpr std::size_t kMaxMembers = 256;

    RecordMap Members;

    bool null() override { return depth_ > 0; }
    bool boolean(bool value) override { return Take(value); }
    bool number_integer(std::int64_t value) override { return Take(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Take(static_cast<std::int64_t>(value))
                                                  : Take(std::to_string(value));
    }
    bool number_float(double, const std::string& text) override { return Take(text); }
    bool string(std::string& value) override { return Take(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }

    bool start_object(std::size_t) override { return Descend(depth_ == 0 || Take("{}")); }
    bool start_array(std::size_t) override { return Descend(Take("[]")); }
    bool end_object() override { return --depth_ >= 0; }
    bool end_array() override { return --depth_ >= 0; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool Take(RecordValue value) {
        if (depth_ == 1) Members.Set(key_, std::move(value));
        return depth_ > 0 && Members.size() <= kMaxMembers;
    }

    bool Descend(bool allowed) {
        ++depth_;
        return allowed;
    }

    int depth_ = 0;
    std::string key_;
};

/// As the JSON library writes it, which only a text with a quote, a backslash, a control or a non-ASCII character
/// needs.
void AppendQuoted(std::string& json, std::string_view text) {
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        json += '"';
        json += text;
        json += '"';
    } else {
        // A name that is not UTF-8 must not keep the whole record from being saved.
        json += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

} // namespace

std::string ToText(const RecordValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

RecordMap RecordMap::FromJson(std::string_view json) {
    MemberReader reader;
    if (!nlohmann::json::sax_parse(json, &reader)) throw RecordError("the text is not the JSON object of a record");
    return std::move(reader.Members);
}

std::string RecordMap::ToJson() const {
    // Written straight out: the library's tree of an ordered object finds each key from end to end as it is added.
    std::string json = "{";
    for (const auto& [key, value] : entries_) {
        if (json.size() > 1) json += ',';
        AppendQuoted(json, key);
        json += ':';
        if (const auto* flag = std::get_if<bool>(&value)) {
            json += *flag ? "true" : "false";
        } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
            json += std::to_string(*number);
        } else {
            AppendQuoted(json, std::get<std::string>(value));
        }
    }
    json += '}';
    return json;
}

void RecordMap::Set(std::string_view key, RecordValue value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) {
        entries_.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

void RecordMap::Remove(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
}

const RecordValue* RecordMap::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? nullptr : &entry->second;
}

std::string RecordMap::Text(std::string_view key) const {
    const RecordValue* value = Find(key);
    return value ? ToText(*value) : "";
}

RecordMap RecordMap::Only(std::span<const std::string> keys) const {
    RecordMap chosen;
    for (const std::string& key : keys) {
        if (const RecordValue* value = Find(key)) chosen.Set(key, *value);
    }
    return chosen;
}

} // namespace redoubt
