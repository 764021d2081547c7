/*
 * Checks the choice of language and the look-up of texts. A GameDic is built from settings, and
 * its Init picks the store and language and publishes them through static members, which the
 * static look-ups use until that object ends. Outside debugging, a local file may replace built-in
 * texts. Labels and settings are checked directly, without Init.
 */
#include "foundation/GameDic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/Settings.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "support/CapturedLog.h"

namespace redoubt {
namespace {

/// The shipped settings with a small English and a small Persian dictionary.
Settings TwoLanguages() {
    GameLang english;
    // The backslash and the n are two characters here, and look-ups must turn them into a line
    // break.
    english.StTexts = {{"%Buy%", "Get\\nit"}, {"%Blank%", ""}};
    // The repeated name checks that the first entry counts, and the empty value that it is treated
    // like a missing one.
    english.DyTexts = {{"%price%", "Two\\nlines"}, {"%price%", "Second"}, {"%ready%", ""}};
    english.DBTexts = {{"Gun", "Rifle"}};
    // Must come after the lists are filled, as the text is made from them.
    english.DicFile = english.SerialieDicFile();
    GameLang persian = english;
    persian.EnumLang = EnumLangs::fa;
    persian.LangAlign = GameLang::Alignment::RightToLeft;

    Settings settings = LoadSettings(ContentPath());
    settings.Langs = {english, persian};
    return settings;
}

TEST(GameDic, LookUpsFallBackOnTheNameAndEndWithTheirOwner) {
    {
        GameDic dic(TwoLanguages());
        dic.Init();
        // This temporary ends at once and was never initialised, so it must not clear what dic
        // published.
        GameDic{TwoLanguages()}; // Another one's end leaves the current language alone.
        EXPECT_EQ(GameDic::tr(Dic::price), "Two\nlines");
        // One name has an empty text and the other has no entry. Both come back as the name
        // between percent signs.
        EXPECT_EQ(GameDic::tr(Dic::ready) + GameDic::tr(Dic::safe), "%ready%%safe%");
        // Names are matched by case, so "gun" is not found and returns unchanged.
        EXPECT_EQ(GameDic::db("Gun") + GameDic::db("gun"), "Riflegun");
        EXPECT_EQ(GameDic::st("Buy") + GameDic::st("Sell"), "Get\nitSell");
    }
    EXPECT_EQ(GameDic::Store, nullptr);
    // Without an owner, tr and db answer nothing, while st still answers the name it was given.
    EXPECT_EQ(GameDic::tr(Dic::price) + GameDic::db("Gun"), "");
    EXPECT_EQ(GameDic::st("Buy"), "Buy");
}

TEST(GameDic, ANewPlayerIsNamedInTheLanguage) {
    GameDic dic(TwoLanguages());
    dic.Init();
    Random random;
    GameClient::CreateDefaultClient("Gun, 0, 0, 0, 0, 0, 0, 0, 0, 0", 0, random);
    // The default client takes the translated name as it is, without a number added.
    EXPECT_EQ(GameClient::DefaultClient->name, "Rifle");
    GameClient::DefaultClient.reset();
}

TEST(GameDic, OnlyTheWorldMarketMayChooseItsLanguage) {
    using enum EnumLangs;
    using enum EnumStores;
    // An override wins over the system language, but only if written exactly: "FA" and "0" lead to
    // English even when the system says "fa". The other stores listed ignore both and use Persian.
    const struct {
        EnumStores Store;
        const char *System, *Override;
        EnumLangs Chosen;
    } cases[] = {
        {GooglePlay, "", "", en},     {GooglePlay, "fa", "", fa},  {GooglePlay, "en", "fa", fa},
        {GooglePlay, "fa", "FA", en}, {GooglePlay, "fa", "0", en}, {GooglePlay, "ru", "", en},
        {CafeBazaar, "en", "en", fa}, {Myket, "", "", fa},
    };
    for (const auto& choice : cases) {
        GameDic dic(TwoLanguages());
        // The store must be set before Init, which reads it.
        dic.EnumStoreSet = choice.Store;
        dic.Init({.SystemLang = choice.System, .OverrideLang = choice.Override});
        EXPECT_EQ(GameDic::Lang->EnumLang, choice.Chosen) << choice.System << '/' << choice.Override;
        EXPECT_EQ(GameDic::Store->EnumStore, choice.Store);
    }
}

TEST(GameDic, TheLocalFileReplacesTheListsAsFarAsItCanBeRead) {
    const TemporaryFolder folder;
    const Path file = folder / "Dicen.txt";
    // The result is put together while dic is alive, because its texts are gone once it ends.
    const auto start = [&](DebugMODE mode) {
        GameDic dic(TwoLanguages());
        dic.Init({.DataFolder = folder.Location(), .DebugMode = mode});
        return GameDic::tr(Dic::price) + '/' + GameDic::db("Gun");
    };
    const std::string newPrice =
        "[]\n"
        R"([{"Name": "%price%", "Value": "New"}])";
    const CapturedLog log;

    // While debugging, the file is neither written nor read. Otherwise a missing file is created
    // from the built-in dictionary.
    start(DebugMODE::DefaultDebug);
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(start(DebugMODE::NoDebug), "Two\nlines/Rifle");
    EXPECT_EQ(ReadFile(file), TwoLanguages().Langs[0].DicFile);

    // A file from before the build had "Gun".
    WriteFile(file, newPrice + "\n[]\n[]\nignored");
    // Entries that the file lacks keep their built-in text, and whatever follows the fourth line
    // is ignored.
    EXPECT_EQ(start(DebugMODE::NoDebug), "New/Rifle");
    EXPECT_EQ(start(DebugMODE::DefaultDebug), "Two\nlines/Rifle");
    // With only three lines the file is incomplete and is left aside as a whole, without a notice.
    WriteFile(file, newPrice + "\n[]");
    EXPECT_EQ(start(DebugMODE::NoDebug), "Two\nlines/Rifle");
    EXPECT_TRUE(log.Lines.empty());

    WriteFile(file, newPrice + "\n{}\n[]");
    EXPECT_EQ(start(DebugMODE::NoDebug), "New/Rifle");
    EXPECT_EQ(log.Count("Dic Init Problem! Dictionary, line 3"), 1);
}

TEST(GameDic, ALabelsTagNamesItsRightToLeftSide) {
    using enum LocalisedLabel::Side;
    const Settings settings = TwoLanguages();
    const auto label = [&](int language, const char* text) {
        const LocalisedLabel result = settings.Langs[language].LocaliseLabel(text);
        return std::pair(result.Text, result.Align);
    };
    using Expected = std::pair<std::string, LocalisedLabel::Side>;
    // The tag gives the side for right-to-left text, so a left-to-right language mirrors it. Text
    // without percent signs keeps its tag, and an unknown side leaves the alignment unchanged.
    EXPECT_EQ(label(0, "%Buy%$Right"), Expected("Get\nit", Left));
    EXPECT_EQ(label(1, "%Buy%$Right"), Expected("Get\nit", Right));
    EXPECT_EQ(label(0, "Buy$Left"), Expected("Buy$Left", Right));
    EXPECT_EQ(label(0, "%Blank%$Up"), Expected("", Unchanged));
}

TEST(Settings, TheEnvironmentOverridesThePassPhrase) {
    // The variable is read at each load, so removing it brings the value from the settings file
    // back and keeps other tests unaffected.
    setenv("REDOUBT_CIPHER_PASSWORD", "from outside", true);
    EXPECT_EQ(LoadSettings(ContentPath()).CipherPassword, "from outside");
    unsetenv("REDOUBT_CIPHER_PASSWORD");
    EXPECT_NE(LoadSettings(ContentPath()).CipherPassword, "from outside");
}

TEST(GameDic, AnObjectThatStoresListIsForThoseStoresOnly) {
    Settings settings = TwoLanguages();
    for (AppStore& store : settings.Stores) {
        // Each store lists one name shared by all and one of its own.
        store.ShowOnlyObjects = {"Shared", std::string(NameOf(store.EnumStore))};
    }
    settings.EnumStoreSet = EnumStores::Myket;
    const GameDic dic(settings);
    // An object is for other stores if one of them lists it and the current store does not. A name
    // on no list belongs everywhere.
    EXPECT_TRUE(dic.IsForOtherStores("GooglePlay"));
    for (const char* name : {"Myket", "Shared", "Unlisted"}) EXPECT_FALSE(dic.IsForOtherStores(name)) << name;
}

TEST(Settings, AMistakeNamesItsFileAndField) {
    const TemporaryFolder folder;
    // "Moon" is not a known region, so the message must give the file first and then the field.
    WriteFile(folder / "settings.json", Replace(ReadFile(ContentPath("settings.json")), "World", "Moon"));
    EXPECT_THAT([&] { LoadSettings(folder.Location()); },
                testing::ThrowsMessage<FileError>(testing::ContainsRegex("settings.json.*Region")));
}

} // namespace
} // namespace redoubt
