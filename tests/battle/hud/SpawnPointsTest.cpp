/*
 * Checks the spawn point file in both directions: the exact bytes written, the points read back,
 * and the error for a file that ends too soon.
 */
#include <gmock/gmock.h>

#include "battle/hud/OppBaseData.h"

namespace redoubt {
namespace {

using namespace std::string_literals;

TEST(SpawnPoints, AreLittleEndianAndSigned) {
    const TemporaryFolder folder;
    // A four-byte count of 1, then three 16-bit values: 0x2710 is 10000, 0x03AC is 940 and 0xFFFE
    // is -2. The s suffix keeps the zero bytes.
    const std::string bytes = "\x01\0\0\0\x10\x27\xAC\x03\xFE\xFF"s;
    WriteSpawnPoints(folder / "a.spawn", {{10000, 940, -2}});
    EXPECT_EQ(ReadFile(folder / "a.spawn"), bytes);

    WriteFile(folder / "a.spawn", bytes + "trailing bytes");
    EXPECT_THAT(ReadSpawnPoints(folder / "a.spawn"), testing::ElementsAre(GridPosition{10000, 940, -2}));
}

TEST(SpawnPoints, AFileShorterThanItsCountIsAnErrorThatNamesIt) {
    const TemporaryFolder folder;
    // In turn: a count cut short, two points with 11 of their 12 bytes, and two huge counts with
    // no points.
    for (const std::string& bytes : {"\x01\0"s,
                                     "\x02\0\0\0"
                                     "123456"
                                     "12345"s,
                                     "\xFF\xFF\xFF\xFF"s, "\xFF\xFF\xFF\x7F"s}) {
        WriteFile(folder / "short.spawn", bytes);
        EXPECT_THAT([&] { ReadSpawnPoints(folder / "short.spawn"); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr("short.spawn")));
    }
}

} // namespace

} // namespace redoubt
