/*
 * Checks the stored form of a player's record and the invite codes made from account numbers. The
 * fixture first creates the shared DefaultClient, from which new records and missing values are
 * filled. JSON then goes through RecordMap::FromJson and Fill into the fields, and back through
 * UpdateMongoClient and ToJson. What Fill cannot use either takes a default or raises RecordError,
 * and an error must leave the record as it was.
 */
#include "foundation/record/GameClient.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

// All times are seconds counted from this moment, which still fits a 32-bit integer.
constexpr int kNow = 1'800'000'000;

class GameClientTest : public testing::Test {
protected:
    // The row gives the name, xp, trophy, money, gold, two weapon slots, two equipment slots and
    // the shield time in seconds. Fields after these are ignored.
    GameClientTest() {
        GameClient::CreateDefaultClient("Captain , 1, 7, 500, 30, 6, 1, 2, 4, 3600, extra", kNow, random_);
    }
    // DefaultClient is static and would otherwise outlive the test.
    ~GameClientTest() override { GameClient::DefaultClient.reset(); }

    GameClient NewPlayer() { return {kNow, random_}; }

    // Starts from a new player, so keys that the JSON leaves out keep their default values.
    GameClient Filled(std::string_view json) {
        GameClient record = NewPlayer();
        record.Fill(RecordMap::FromJson(json), kNow);
        return record;
    }

    Random random_;
};

TEST_F(GameClientTest, ANewPlayerIsStoredWithAllKeysInOrder) {
    const GameClient record = NewPlayer();
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.MongoClient) keys.push_back(key);
    EXPECT_EQ(Join(keys, " "),
              "notif_id name avatar_no xp trophy money gold region_id shield_finish_time inv_cnt inv_redeem gift_code "
              "weapon_slot_1 weapon_slot_2 equipt_slot_1 equipt_slot_2 reward_day reward_finish energy_time "
              "kevlar_percent atm_level atm_time atm_condition challenge_day challenge_score challenge_time safe_pos "
              "bomb_pos weekly_score missions_data strikers_data towers_data weapons_data equipments_data regions_data "
              "defence_logs attack_logs");

    const std::string json = record.MongoClient.ToJson();
    EXPECT_THAT(json, testing::ContainsRegex(R"("name":"Captain [1-9][0-9]{3}")"));
    EXPECT_THAT(json, testing::ContainsRegex(R"("safe_pos":"\([0-9]+, 940, [0-9]+\)\")"));
    // The shield ends at kNow + 3600 and the energy time lies 36000 seconds before kNow. Slots
    // count weapons from 1, so slots holding 6 and 1 put the level 1 weapons at indexes 5 and 0 of
    // the list.
    for (
        const char* piece : {
            R"("xp":1,"trophy":7,"money":500,"gold":30,"region_id":1,"shield_finish_time":1800003600,)",
            R"("inv_redeem":false,"gift_code":"","weapon_slot_1":6,"weapon_slot_2":1,"equipt_slot_1":2,"equipt_slot_2":4)",
            R"("reward_day":3,"reward_finish":1800000000,"energy_time":1799964000,"kevlar_percent":100,"atm_level":1,)",
            R"("strikers_data":"R1,W1,K0,C1,T1800000000;;;;;;;;;;")",
            R"("weapons_data":"L1,C0,A1000000000,T1800000000;L0,C0,A500,T1800000000;;;;L1,C0,A1000000000,)",
            R"("defence_logs":";;;;;;;;;;;;;;;")",
        }) {
        EXPECT_THAT(json, testing::HasSubstr(piece));
    }
    // Both records share the layout held by DefaultClient. Drawing it again for each player would
    // make them differ.
    EXPECT_EQ(NewPlayer().towers_data, record.towers_data) << "the start layout is drawn once";
}

TEST_F(GameClientTest, EveryKindOfItemSurvivesJson) {
    // Items are separated by semicolons, so a leading one leaves item 0 at its default. Within an
    // item, letters name the field. The log's "ONTC 1" checks that a name starting like the key TC
    // is still read as the value of ON.
    const std::string json = R"j({"name":"علی \"Ace\"","inv_redeem":true,"bomb_pos":"(-1, 2, 3)",)j"
                             R"("missions_data":";F5;","strikers_data":";R2,W3,K4,C6,T7;","regions_data":";C2,T8;",)"
                             R"("towers_data":";;I5,L9,C2,E1,PX10,PY11,PZ12,R13,T14;","defence_logs":)"
                             R"("ID-1,FI1,FL2,SI3,SL4,TI5,TL6,PR91,CIabc,TC-7,MN8,AT9,RV1,ONTC 1,OX10,OT11;"})";
    GameClient record = Filled(json);
    EXPECT_TRUE(HasFlag(record.missions_data[1].Flag, ClientSinglePlayerFlags::AllEnemiesKilld));
    EXPECT_EQ(record.strikers_data[1], (ClientStriker{{}, 2, 3, 4, ClientItemCondition::Healing, 7}));
    EXPECT_EQ(record.towers_data[2], (ClientTower{{},
                                                  ClientTowerID::Minigun,
                                                  9,
                                                  ClientItemCondition::Upgrading,
                                                  ClientBuildingExtraFlags::InsideInventory,
                                                  {10, 11, 12},
                                                  13,
                                                  14}));
    EXPECT_EQ(record.defence_logs[0],
              (ClientLog{{}, -1, {1, 2}, {3, 4}, {5, 6}, 91, "abc", -7, 8, 9, 1, "TC 1", 10, 11}));

    // The map does not follow the fields by itself, so it must be updated before it is written.
    record.UpdateMongoClient();
    EXPECT_EQ(Filled(record.MongoClient.ToJson()), record);
}

TEST_F(GameClientTest, WhatIsMissingOrUnreadableTakesItsDefault) {
    // Numbers in text are accepted with spaces and a plus sign, but "12x" is not. 3000000000 does
    // not fit 32 bits, and 1 is not a boolean. Each of these costs only its own field.
    const GameClient record =
        Filled(R"({"money":-50,"inv_redeem":1,"trophy":"12x","xp":" +44 ","region_id":3000000000,)"
               R"("atm_level":1.5,"avatar_no":[[7]],"gold":null,"unknown":1,)"
               R"("weapons_data":"A7;T5000,X,L3,L4","towers_data":""})");
    EXPECT_EQ(record.money, 0);
    EXPECT_FALSE(record.inv_redeem);
    EXPECT_EQ(record.trophy, 7);
    EXPECT_EQ(record.xp, 44);
    EXPECT_EQ(record.region_id, 1);
    EXPECT_EQ(record.atm_level, 1);
    EXPECT_EQ(record.avatar_no, 0);
    EXPECT_EQ(record.gold, 30);
    // The unknown key is not taken into the record.
    EXPECT_EQ(record.MongoClient.size(), 37u);
    EXPECT_EQ(record.weapons_data[0].Serialize(), "L1,C0,A7,T1800000000");
    // The unknown part X is skipped, and of L3 and L4 the first counts. The ammunition, which is
    // not given, stays at 500.
    EXPECT_EQ(record.weapons_data[1].Serialize(), "L3,C0,A500,T5000");
    EXPECT_EQ(record.weapons_data[5], GameClient::DefaultClient->weapons_data[5]);
    EXPECT_EQ(record.towers_data[1].ID, ClientTowerID::Shotgun);
}

TEST_F(GameClientTest, AReadErrorChangesNothing) {
    GameClient record = NewPlayer();
    const GameClient before = record;
    // Most texts set gold to 1 ahead of the bad part, so a Fill that wrote fields as it read them
    // would be caught. Unlike a bad single value, a bad number inside an item is an error. The
    // 200,000 open brackets must be refused without exhausting the stack.
    const std::string texts[] = {R"({"gold":1,"weapons_data":"L1x"})",
                                 R"j({"gold":1,"safe_pos":"(1, 2)"})j",
                                 R"({"gold":1)",
                                 "none",
                                 "[]",
                                 "7",
                                 "null",
                                 R"({"gold":)" + std::string(200'000, '[')};
    for (const std::string& json : texts) {
        EXPECT_THROW(record.Fill(RecordMap::FromJson(json), kNow), RecordError) << json.substr(0, 40);
        EXPECT_EQ(record, before);
    }
    EXPECT_THROW(GameClient::CreateDefaultClient("Captain,1,2,3", kNow, random_), RecordError);
}

TEST_F(GameClientTest, DamagedTextsGiveARecordOrAnError) {
    const std::string json = NewPlayer().MongoClient.ToJson();
    constexpr std::string_view kNoise = "0123456789-,;:\"(){}[]\\LCAT \xff";
    int read = 0;
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = json;
        const int at = random_.Range(0, static_cast<int>(json.size()));
        // Replaces a few characters with a run of one noise character. The position may equal the
        // length, which replace accepts as an append.
        damaged.replace(at, random_.Range(0, 4), random_.Range(0, 12), random_.Pick(kNoise));
        try {
            GameClient record = Filled(damaged);
            record.UpdateMongoClient();
            // A record that was read must also be readable once written. The check is made here
            // because a RecordError that escaped would merely count as refused.
            EXPECT_NO_THROW(Filled(record.MongoClient.ToJson()));
            ++read;
        } catch (const RecordError&) {
            ++refused;
        }
    }
    // Both counts must move, or the noise would be too weak or too strong to test anything.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST(InviteCode, NamesEveryAccountNumberInEitherCase) {
    Random random;
    // The codes use 36 characters, so 35 to 36 and 1295 to 1296 are where another digit is needed.
    // The largest integer takes six digits, and the check makes seven characters.
    std::vector<int> numbers = {0, 1, 35, 36, 1295, 1296, std::numeric_limits<int>::max()};
    for (int i = 0; i < 500; ++i) numbers.push_back(random.Range(0, std::numeric_limits<int>::max()));
    for (const int number : numbers) {
        const std::string code = GameClient::ClientNoToInvID(number);
        EXPECT_EQ(code.size(), 7u);
        EXPECT_EQ(GameClient::InvID2ClientNo(ToUpper(code)), number);
    }
    EXPECT_EQ(GameClient::ClientNoToInvID(0), "j7ucp3w") << "codes in circulation must keep their meaning";
    // A negative number has no code.
    EXPECT_EQ(GameClient::ClientNoToInvID(-1), "-");
}

TEST(InviteCode, RefusesAnyOneWrongCharacterAndAnyOtherLength) {
    const std::string good = GameClient::ClientNoToInvID(123456);
    for (std::size_t place = 0; place < good.size(); ++place) {
        for (int character = 0; character < 256; ++character) {
            std::string code = good;
            code[place] = static_cast<char>(character);
            // Tries all 256 bytes at each place. Only the right letter, in either case, may give
            // the number, so the check must catch every single change.
            EXPECT_EQ(GameClient::InvID2ClientNo(code), ToLower(code) == good ? 123456 : -1) << code;
        }
    }
    for (const std::string& code : {std::string(), good.substr(1), good + "0"}) {
        EXPECT_EQ(GameClient::InvID2ClientNo(code), -1);
    }
}

TEST(InviteCode, RefusesNumbersBeyond32Bits) {
    // The last two characters carry the top digit and the check. With all lower digits at 35, a top digit of 35
    // is the one case of 36 that does not fit.
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    // 36^5 - 1 has five lower digits of 35. A top digit of 34 gives 2116316159, which fits, while
    // 35 gives 2176782335, above 2147483647.
    const std::string start = GameClient::ClientNoToInvID(36 * 36 * 36 * 36 * 36 - 1).substr(0, 5);
    int valid = 0;
    for (const char top : kAlphabet) {
        for (const char check : kAlphabet) valid += GameClient::InvID2ClientNo(start + top + check) != -1;
    }
    // Each top digit that fits has exactly one matching check, out of 1296 pairs tried.
    EXPECT_EQ(valid, 35);
}

} // namespace
} // namespace redoubt
