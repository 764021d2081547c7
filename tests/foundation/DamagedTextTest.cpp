// Feeds seeded damage to every reader of outside text. Each must give a value that the rules can run on, or its own
// error. The sanitizer build is what makes this bite.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "foundation/ChallengeManager.h"
#include "foundation/Funcs.h"
#include "foundation/Serialize.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "support/CapturedLog.h"
#include "support/ShippedContent.h"

namespace redoubt {
namespace {

constexpr int kNow = 1'000'000;
constexpr const char* kDigits = "0123456789";
constexpr std::array kNumbers = {"0", "-1", "7", "255", "1001", "40000", "2147483647", "-2147483648", "3e38", "1e-40"};
constexpr std::array kMarks = {",", ";", "\n", "#", "\"", "{", "}", "[", "\\", " ", "-", "\xFF", "null", "nan"};

class DamagedTextTest : public testing::Test {
    ShippedContent content_{kNow};
    CapturedLog notices_;
    std::mt19937 random_{20261226};

    size_t Below(size_t count) { return random_() % count; }

    void Damage(std::string& text) {
        if (text.empty()) return;
        const size_t at = Below(text.size());
        switch (Below(8)) {
        case 0: text.erase(at, Below(40) + 1); break;
        case 1: text.insert(at, text.substr(Below(text.size()), Below(200))); break;
        case 2: text.insert(at, kMarks[Below(kMarks.size())]); break;
        case 3: text[at] = static_cast<char>(random_()); break;
        case 4: text.erase(at, Below(text.size() - at)); break;
        default: // A wild number usually still parses, and so reaches the rules.
            if (const size_t first = text.find_first_of(kDigits, at); first != text.npos) {
                text.replace(first, text.find_first_not_of(kDigits, first) - first, kNumbers[Below(kNumbers.size())]);
            }
        }
    }

protected:
    /// Any other exception than `Error` fails the test, and so does damage that is always or never refused.
    template <class Error>
    void Feed(const std::string& sound, int rounds, auto read) {
        int refused = 0;
        for (int round = 0; round < rounds; ++round) {
            std::string text = sound;
            for (size_t blows = Below(3) + 1; blows > 0; --blows) Damage(text);
            try {
                read(text);
            } catch (const Error&) {
                ++refused;
            }
        }
        EXPECT_GT(refused, rounds / 20);
        EXPECT_LT(refused, rounds - rounds / 20);
    }

    static void RunItemRules(GameClient& player, int index) {
        Funcs::TwrUpdateCondition(player, index, kNow);
        Funcs::WpnUpdateCondition(player, index, kNow);
        Funcs::EqptUpdateCondition(player, index, kNow);
        Funcs::StrkUpdateCondition(player, index, kNow);
        Funcs::StrkCurrentAttack(player, index);
        Funcs::StrkCurrentTherapy(player, index);
        Funcs::SPIsUnlocked(player, index);
        Funcs::SPPercents(player, index);
        Funcs::SPRemainingLoot(player, index);
    }

    static void RunRules(GameClient player) {
        for (int index = -1; index <= GameClient::kMissionSlots; ++index) RunItemRules(player, index);
        for (const ClientTower& tower : player.towers_data) {
            CommonDB::MaxTowerCnt(player, tower.ID);
            CommonDB::TimeToGold(CommonDB::Tower(tower.ID).UpDurs[tower.Level]);
        }
        int kind = 0, amount = 0;
        CommonDB::DailyReward(CommonDB::PlayerLevel(player), player.reward_day, amount, kind);
        CommonDB::WheelInfo(player.challenge_day, player.trophy, kind, amount);
        CommonDB::PlayerHealth(CommonDB::PlayerLevel(player));
        CommonDB::LevelPercent(player.xp);
        CommonDB::LeaguePercent(player.trophy);
        CommonDB::GoldToMoney(CommonDB::MoneyToGold(player.money));
        CommonDB::LastRegion(player, kNow);
        ChallengeManager::EnemyKilled(player, ClientTowerID::Rifle, WeaponCat::Rifles, true);
        EXPECT_GE(Funcs::ATMCurrentAmount(player, kNow), 0);
        EXPECT_GE(Funcs::EnergyCurrentAmount(player, kNow), 0);

        Funcs::BringIntoRange(player);
        EXPECT_TRUE(CommonDB::Regions.Has(player.region_id - 1));
        for (const ClientTower& tower : player.towers_data) {
            EXPECT_TRUE(tower.ID == ClientTowerID::None || CommonDB::Towers.Has(static_cast<int>(tower.ID) - 1));
            EXPECT_TRUE(CommonDB::Tower(tower.ID).Healths.Has(tower.Level));
        }
    }
};

TEST_F(DamagedTextTest, Database) {
    Feed<ParseError>(ShippedContent::DatabaseText(), 500, [](const std::string& text) {
        if (!CommonDB::LoadInfo(text, 1)) return;
        Random random(1);
        GameClient::CreateDefaultClient(CommonDB::DefaultUserRow, kNow, random);
        RunRules(ShippedContent::NewPlayer(kNow));
    });
}

TEST_F(DamagedTextTest, Base) {
    std::ostringstream base;
    Serialize::SaveEmbedClientToASCII("100", ShippedContent::NewPlayer(kNow), base);
    Feed<ParseError>(base.str(), 1000, [](const std::string& text) {
        GameClient read;
        Serialize::LoadEmbedClientFromASCII(read, text);
        RunRules(read);
    });
}

TEST_F(DamagedTextTest, Record) {
    const GameClient fresh = ShippedContent::NewPlayer(kNow);
    Feed<RecordError>(fresh.MongoClient.ToJson(), 1000, [&](const std::string& text) {
        GameClient read = fresh;
        read.Fill(RecordMap::FromJson(text), kNow);
        RunRules(read);
    });
}

TEST_F(DamagedTextTest, Dictionary) {
    Feed<ParseError>(GameDic::Lang->DicFile, 300, [](const std::string& text) {
        GameLang language;
        language.ReadDicFile(text);
        for (const GameLang::LangText& entry : language.DyTexts) Format(entry.Shown(), 1234.5f, "text");
        language.SerialieDicFile();
    });
}

} // namespace
} // namespace redoubt
