/*
 * Plays the game in Persian and Arabic, walking through sections, popups and a strike while
 * `expect tidy` looks for untranslated or ill-fitting text. A second test builds two labels by
 * hand to show how the kit translates, mirrors and aligns them. Its last lines add an untranslated
 * text and expect the check itself to fail.
 */
#include <gmock/gmock.h>

#include "foundation/GameDic.h"
#include "platform/core/Text.h"
#include "playtest/PlayedGame.h"
#include "playtest/Script.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

class RightToLeft : public testing::TestWithParam<EnumLangs> {};

// Every layout is built at start-up or with the strike, so a text that lacks its translation fails the first
// `expect tidy` after that, whether or not the tour shows it.
TEST_P(RightToLeft, EveryTextIsTranslatedAndFitsItsBox) {
    PlayedGame game({.Lang = GetParam(), .Size = {960, 720}, .HideTutorial = true});
    const auto check = [&](const std::string& commands) {
        // "open section ATM; until section ATM" becomes two script lines, followed by a second's
        // wait and the check.
        RunScript(game, Replace(commands, "; ", "\n") + "\nwait 1\nexpect tidy");
    };
    check("until section Home");
    for (const std::string section : {"Regions", "EditLayout", "Defenders", "ATM", "HeadQuarter", "Equipments", "Rifle",
                                      "Equipts", "Ranking", "DefendLogs", "Setting", "Home"})
        check("open section " + section + "; until section " + section);
    // The inner `expect tidy` sees the open popup, since the one that check() appends runs after
    // `back`.
    for (const std::string popup : {"Exit", "Guards", "BuyGold", "ChangeName", "InviteCode", "GiftCode", "FillEnergy",
                                    "WeeklyCompetetion", "WeekCompInfo", "SaveRestore", "PrivacyPolicy"})
        check("open popup " + popup + "; until popup " + popup + "; expect tidy; back");

    check("tap btnAttack; tap Mission0");
    check("tap btnStartOperation; until section OppBase; tap 0.75 0.15");
    check("tap OppBase/btnAttack; until section Strike");
    check("fight; until shown btnGoHome");
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeft, testing::Values(EnumLangs::fa, EnumLangs::ar),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

TEST(Languages, TheKitFollowsAPersianStoresLanguage) {
    PlayedGame game({.Store = EnumStores::CafeBazaar, .Lang = EnumLangs::en, .HideTutorial = true});
    game.UntilSection("Home");
    Widget& row = kit::Group(GUIManager::Me->SheetOf(Sheet::Notices), "Row");
    const Label& plain = kit::Text(row, "Plain", Anchors::LeftBand(100, 8), {}, "Close");
    // %Close% finds the same translation as the plain text, and $Left pins the alignment, which
    // otherwise turns right.
    const Label& keyed = kit::Text(row, "Keyed", {}, {}, "%Close%$Left");
    kit::InReadingOrder(row);

    EXPECT_NE(plain.Text, "Close");
    EXPECT_EQ(keyed.Text, plain.Text);
    EXPECT_EQ(plain.FontName, "NotoSansArabic-Regular");
    EXPECT_EQ(plain.Align, TextAlign::Right);
    EXPECT_EQ(keyed.Align, TextAlign::Left);
    // Mirroring keeps the numbers 100 and 8 and changes the side.
    EXPECT_EQ(plain.Edges, Anchors::RightBand(100, 8));

    kit::Text(row, "New", {}, {}, "Nobody translated this");
    EXPECT_THROW(RunScript(game, "expect tidy"), PlayError);
}

} // namespace
} // namespace redoubt
