/*
 * Checks the two storage forms of a record: the text of a base, with one labelled line per item,
 * and little-endian numbers in a byte array. BaseText builds a complete base that the tests load,
 * write back or spoil, and Exported returns what the writer makes of a record.
 */
#include "foundation/Serialize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/record/GameClient.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

std::string BaseText() {
    std::string text =
        "Trophy;750;\nRegionID;2;\nBombPos;1;2;3;\nSafePos;4;5;-6;\n"
        "TowerID;3;Level;17;Pos & Rot;100;940;300;200;Extra;0;\n";
    for (int i = 1; i < GameClient::kTowerSlots; ++i) text += "TowerID;0;Level;0;Pos & Rot;0;0;0;0;Extra;0;\n";
    return text;
}

std::string Exported(const GameClient& base) {
    std::ostringstream text;
    Serialize::SaveEmbedClientToASCII("750", base, text);
    return text.str();
}

TEST(Serialize, ABaseIsReadByPositionAndWrittenBack) {
    GameClient base;
    base.money = 12;
    // Renaming a label and changing the line ends must make no difference, because values are
    // found by their position. Fields that the text does not hold, such as money, keep their
    // value.
    Serialize::LoadEmbedClientFromASCII(base, Replace(Replace(BaseText(), "\n", "\r\n"), "Trophy", "Cups"));
    const ClientTower& tower = base.towers_data[0];
    EXPECT_EQ(std::tuple(base.trophy, base.region_id, base.safe_pos.z, base.money), std::tuple(750, 2, -6, 12));
    EXPECT_EQ(std::tuple(tower.ID, tower.Level, tower.Position.x, tower.Rotation),
              std::tuple(ClientTowerID::Pistol, 17, 100, 200));
    EXPECT_EQ(Exported(base), BaseText());

    // A tower in the inventory is written with ID 0 but keeps its level and place; Extra carries
    // the mark.
    base.towers_data[0].SetInsideInventory(true);
    EXPECT_THAT(Exported(base), testing::HasSubstr("TowerID;0;Level;17;Pos & Rot;100;940;300;200;Extra;1;\n"));
}

TEST(Serialize, ABadBaseNamesItsLineAndChangesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {Replace(BaseText(), "Level;17", "Level;300"), "line 5"},
        {Replace(BaseText(), "4;5;-6;", "4;5"), "line 4"},
        {BaseText().substr(0, BaseText().rfind("\nTowerID")), "line 24"},
    };
    for (const auto& bad : cases) {
        GameClient base;
        EXPECT_THAT([&] { Serialize::LoadEmbedClientFromASCII(base, bad.first); },
                    testing::ThrowsMessage<ParseError>(testing::HasSubstr(bad.second)));
        EXPECT_TRUE(base == GameClient());
    }
}

TEST(Serialize, NumbersAreLittleEndianAndStayInsideTheArray) {
    std::array<std::uint8_t, 9> bytes{0x10, 0x27};
    int index = 5;
    Serialize::SrlzInt(bytes, -2, index);
    EXPECT_THAT(bytes, testing::ElementsAre(0x10, 0x27, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF));
    EXPECT_THROW(Serialize::DeSrlzByte(bytes, index), std::out_of_range);
    EXPECT_EQ(index, 9);

    index = 0;
    EXPECT_EQ(Serialize::DeSrlzShort(bytes, index), 10000);
    // Index is 2 after the short, and eight bytes from there would need position 9, one past the
    // end. The read below still finds a 0 at position 2, so the refused write left no bytes
    // behind.
    EXPECT_THROW(Serialize::SrlzLong(bytes, 1, index), std::out_of_range);
    index = 1;
    EXPECT_EQ(Serialize::DeSrlzLong(bytes, index), -0x1FFFFFFD9);
    EXPECT_EQ(std::pair(Serialize::PowerInt(3, 4), Serialize::PowerInt(7, 0)), std::pair(81, 1));
}

} // namespace
} // namespace redoubt
