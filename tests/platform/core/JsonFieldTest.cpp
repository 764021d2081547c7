/*
 * Reads wrong values from parsed JSON and checks that the error gives the file's name and the path
 * to the field.
 */
#include "platform/core/JsonField.h"

#include <gmock/gmock.h>

namespace redoubt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonField, AnErrorNamesTheFileAndTheField) {
    const auto crate = JsonField::Parse(R"({"nodes": [{}, {"size": [1, "2", 3], "tint": "#12"}]})", "crate.json");
    // A field remembers how it was reached, so errors below this one start with nodes[1], counted
    // from zero.
    const JsonField node = crate["nodes"].Items()[1];
    EXPECT_THAT([&] { node["size"].As<Vec3>(); },
                ThrowsMessage<FileError>(HasSubstr("crate.json: nodes[1].size[1]: expected a number")));
    EXPECT_THAT([&] { node["tint"].As<Color>(); }, ThrowsMessage<FileError>(HasSubstr("nodes[1].tint")));
    EXPECT_THAT([&] { node["name"]; }, ThrowsMessage<FileError>(HasSubstr("nodes[1]: \"name\" is missing")));
    EXPECT_THAT([&] { node.AllowOnly({"size"}); }, ThrowsMessage<FileError>(HasSubstr("tint: unknown field")));
    // Broken syntax has no field to name, so only the file is expected.
    EXPECT_THAT([] { JsonField::Parse("{", "cut.json"); }, ThrowsMessage<FileError>(HasSubstr("cut.json")));
}

} // namespace
} // namespace redoubt
