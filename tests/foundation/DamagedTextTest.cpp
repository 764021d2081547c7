// Feeds seeded damage to every reader of outside text. Each must give a value that the rules can run on, or its own
// error. The sanitizer build is what makes this bite.

#include <gtest/gtest.h>

#include <random>

#include "platform/core/Parse.h"
#include "support/CapturedLog.h"
#include "support/Readers.h"

namespace redoubt {
namespace {

constexpr const char* kDigits = "0123456789";
constexpr std::array kNumbers = {"0", "-1", "7", "255", "1001", "40000", "2147483647", "-2147483648", "3e38", "1e-40"};
constexpr std::array kMarks = {",", ";", "\n", "#", "\"", "{", "}", "[", "\\", " ", "-", "\xFF", "null", "nan"};

class DamagedTextTest : public testing::Test {
    ShippedContent content_{readers::kNow};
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
};

TEST_F(DamagedTextTest, Database) {
    Feed<ParseError>(ShippedContent::DatabaseText(), 500, readers::ReadDatabase);
}

TEST_F(DamagedTextTest, Base) {
    Feed<ParseError>(readers::SoundBase(), 1000, readers::ReadBase);
}

TEST_F(DamagedTextTest, Record) {
    Feed<RecordError>(readers::SoundRecord(), 1000, readers::ReadRecord);
}

TEST_F(DamagedTextTest, Dictionary) {
    Feed<ParseError>(GameDic::Lang->DicFile, 300, readers::ReadDictionary);
}

} // namespace
} // namespace redoubt
