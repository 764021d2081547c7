/*
 * Checks the shipped translations: that the baked files are current, that no text is missing, that
 * placeholders survive and that the fonts can draw the result. Each Translation test runs once per
 * language, with the dictionary set to that language before the body starts. Lookups go through
 * the static functions of GameDic, which note what they fail to find in the current language's
 * Untranslated list. The Persian test then compares finished sentences, letter shapes included.
 */
#include <gmock/gmock.h>

#include <regex>

#include "bake/BakeLanguages.h"
#include "foundation/GameDic.h"
#include "foundation/Settings.h"
#include "foundation/database/Database.h"
#include "platform/core/Format.h"
#include "platform/core/Shaping.h"
#include "platform/core/Text.h"
#include "platform/widgets/text/Fonts.h"
#include "platform/widgets/text/TextStyle.h"

namespace redoubt {
namespace {

/// What the first group of `pattern` matches, in alphabetical order.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {});
    // A translation may put its placeholders in another order than the English, so only which ones
    // occur, and how often, is compared.
    std::ranges::sort(found);
    return found;
}

/// The placeholders and the line breaks, and any '#', which would split a popup's data.
std::vector<std::string> Marks(const std::string& text) {
    // In this raw string the middle choice matches a backslash followed by the letter n, as the
    // texts spell a line break, and not a real newline. "{0} of {1}\n" gives three marks.
    static const std::regex kMark(R"((\{[^}]*\}|\\n|#))");
    return Matches(text, kMark);
}

class Translation : public testing::TestWithParam<std::string> {
protected:
    Translation() { dictionary_.Init({.OverrideLang = GetParam()}); }

    // It must be declared before the dictionary, which is constructed from it; members are built
    // in the order of their declaration.
    Settings settings_ = LoadSettings(ContentPath());
    GameDic dictionary_{settings_};
};

TEST_P(Translation, IsBakedFromItsCurrentSource) {
    const TemporaryFolder folder;
    const std::string file = GetParam() + ".json";
    BakeLanguages(folder.Location(), file);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
    EXPECT_TRUE(ReadFile(folder / file) == ReadFile(ContentPath("baked/languages") / file))
        << "run redoubt-bake languages";
}

// The texts of the layouts are checked by playing the game; those here may be shown too rarely for that.
TEST_P(Translation, HasEveryKeyEveryDatabaseTextAndEveryTextThatTheCodeLooksUp) {
    // The results are dropped on purpose: each lookup matters only for what it adds to
    // Untranslated, which is checked once at the end.
    for (int key = 0; key < kDicCount; ++key) GameDic::tr(static_cast<Dic>(key));
    ParseDatabase(ReadFile(ContentPath("CommonDB.info")), {settings_.Version, GameDic::db});

    // This finds only calls whose argument starts with a literal, also when the literal stands on
    // the next line. A text passed in a variable is not seen.
    const std::regex lookUp(R"re(GameDic::st\(\s*"([^"]*)"\))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentPath() / "../src")) {
        const std::string code = entry.is_regular_file() ? ReadFile(entry.path()) : "";
        // A plain search first spares most files the much slower regular expression.
        if (!Contains(code, "GameDic::st")) continue;
        for (const std::string& english : Matches(code, lookUp)) GameDic::st(english);
    }
    EXPECT_THAT(GameDic::Lang->Untranslated, testing::IsEmpty());
}

TEST_P(Translation, KeepsThePlaceholdersAndLineBreaksOfTheEnglish) {
    const GameLang& english = settings_.Langs.front();
    for (const auto list : {&GameLang::StTexts, &GameLang::DyTexts, &GameLang::DBTexts}) {
        for (const auto& [name, text] : GameDic::Lang->*list) {
            const GameLang::LangText* original = GameLang::Find(english.*list, name);
            // Where the English list has no entry, the name is itself the English text, so the
            // marks are taken from it.
            EXPECT_EQ(Marks(text), Marks(original ? original->Value : name)) << name;
            EXPECT_NE(text, "") << name;
        }
    }
}

TEST_P(Translation, HasTheEntriesOfEveryOtherTranslation) {
    for (const GameLang& other : settings_.Langs) {
        // DyTexts is left out, so a language may have entries there that another lacks. As the
        // test runs for each language, the two shipped translations are compared in both
        // directions.
        for (const auto list : {&GameLang::StTexts, &GameLang::DBTexts}) {
            for (const auto& [name, text] : other.*list)
                EXPECT_TRUE(GameLang::Find(GameDic::Lang->*list, name)) << name;
        }
    }
}

TEST_P(Translation, UsesOnlyGlyphsThatTheFontsHave) {
    Fonts fonts;
    for (const char* fontName : {kRegularFont, kBoldFont}) {
        Font& font = fonts.Get(GameDic::Lang->LocaliseFont(fontName));
        // This code point is for private use and no font here should have it. If Has said yes to
        // it, the checks below would pass for every character and prove nothing.
        ASSERT_FALSE(font.Has(U'\U0010FFFD'));
        for (const char32_t character : DecodeUtf8(GameDic::Lang->DicFile))
            EXPECT_TRUE(character == U'\n' || font.Has(character)) << Format("{0} lacks {1:X4}", fontName, character);
    }
}

// The language becomes the end of the test's name, as in
// Shipped/Translation.IsBakedFromItsCurrentSource/fa.
INSTANTIATE_TEST_SUITE_P(Shipped, Translation, testing::Values("fa", "ar"),
                         [](const auto& test) { return test.param; });

TEST(Persian, ReadsRightOnceItsPlaceholdersAreFilled) {
    GameDic dictionary(LoadSettings(ContentPath()));
    dictionary.Init({.OverrideLang = "fa"});
    EXPECT_EQ(GameDic::tr(Dic::finished), ShapeArabic("پایان یافته"));
    // Filling in the number also groups its digits, so 1500 is expected as 1,500.
    EXPECT_EQ(Format(GameDic::tr(Dic::gift_success), 1500), ShapeArabic("هدیه رسید: 1,500 طلا گرفتی"));
    // The argument is already shaped when it goes in, and the result must equal the whole sentence
    // shaped at once.
    EXPECT_EQ(Format(GameDic::tr(Dic::attack_time), ShapeArabic("2 ساعت و 15 دقیقه")),
              ShapeArabic("2 ساعت و 15 دقیقه پیش"));
    EXPECT_EQ(Format(GameDic::tr(Dic::buy_shield_content), GameDic::db("3 days")),
              ShapeArabic("پایگاهت به مدت 3 روز از حمله در امان بماند؟"));

    // The share sheet shapes for itself, and a player's name is shaped each time it is shown.
    EXPECT_THAT(GameDic::tr(Dic::inv_content), testing::StartsWith("بیا"));
    EXPECT_EQ(GameDic::db("Raider"), "مهاجم");
}

} // namespace
} // namespace redoubt
