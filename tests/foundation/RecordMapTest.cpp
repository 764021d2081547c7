/*
 * Holds RecordMap's own JSON writer to the exact output of the JSON library. One record is filled
 * with awkward texts and numbers, written both ways and compared character by character, then read
 * back and written again.
 */
#include "foundation/record/RecordMap.h"

#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace redoubt {
namespace {

/// How the JSON library writes the record, which is what every stored record and every reply holds.
std::string AsTheLibraryWritesIt(const RecordMap& record) {
    // The ordered kind keeps keys as inserted, where the plain one would sort them.
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record) std::visit([&](const auto& held) { object[key] = held; }, value);
    // Writes without spaces, leaves non-ASCII text unescaped and replaces bytes that are not
    // UTF-8. The library's default would throw on those.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(RecordMap, WritesEveryTextAndNumberAsTheJsonLibraryDoes) {
    using Limits = std::numeric_limits<std::int64_t>;
    RecordMap record;
    EXPECT_EQ(record.ToJson(), AsTheLibraryWritesIt(record));
    const RecordValue values[] = {std::string(),
                                  std::string("L1,C2,PX4221;"),
                                  std::string("say \"hi\""),
                                  std::string("back\\slash/"),
                                  std::string("tab\tline\nbell\x07 del\x7f"),
                                  std::string("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xe2\x82\xac"),
                                  std::string("cut \xd8"), // Not UTF-8.
                                  std::string("\xff\xfe"),
                                  true,
                                  false,
                                  std::int64_t{0},
                                  std::int64_t{-42},
                                  Limits::min(),
                                  Limits::max()};
    int key = 0;
    for (const RecordValue& value : values) record.Set("k" + std::to_string(++key), value);
    record.Set("a \"key\"\n", std::string("x"));
    // The new value also has another type than the text it replaces.
    record.Set("k3", std::int64_t{3}); // Keeps its place.
    const std::string json = record.ToJson();
    EXPECT_EQ(json, AsTheLibraryWritesIt(record));
    // Compares texts and not records, since the invalid bytes were already replaced in the first
    // writing and cannot come back.
    EXPECT_EQ(RecordMap::FromJson(json).ToJson(), json);
}

} // namespace
} // namespace redoubt
