// The stand-in advertisements in the whole game, in each market region.
#include "app/strike/Campaign.h"
#include "foundation/CommonDB.h"
#include "services/TarnelAnalytics.h"

namespace redoubt {
namespace {

class Videos : public testing::TestWithParam<EnumStores> {
protected:
    /// Presses a video button and sits the video out. The back key must not reach the screen under it.
    void Watch(const std::string& button, const std::string& recordKey, const std::string& change) {
        RunScript(game, "tap " + button + "\nuntil shown btnCloseAd");
        // Section and popup are noted while the video is open and compared by address after the
        // back key, so both closing a popup and changing the section would be noticed.
        const SectionStruct* section = GUIManager::CurrentSection;
        const PopupStruct* popup = GUIManager::TopPopup();
        game.Back();
        EXPECT_EQ(GUIManager::CurrentSection, section);
        EXPECT_EQ(GUIManager::TopPopup(), popup);
        // The value is remembered while the video still runs, before the reward is paid.
        // Remembering it after btnCloseAd is hidden could miss the change.
        RunScript(game, "remember " + recordKey + "\nuntil hidden btnCloseAd\nwait 1\nexpect change " + recordKey +
                            " " + change);
    }

    PlayedGame game{{.Store = GetParam(), .HideTutorial = true}};
};

TEST_P(Videos, PayMoneyEnergyAndCharges) {
    RunScript(game, "until section Home\ntap btnMoney");
    Watch("btnVidMoney", "money", "up");
    // The reward lowers energy_time, so the script first sets a large value that leaves room for
    // it to go down.
    RunScript(game, "restart\nuntil section Home\nset energy_time 2000000000\ntap btnEnergy");
    Watch("btnTapsell", "energy_time", "down");
    RunScript(game, "restart\nuntil section Home\ntap btnHQ\ntap btnPrimEquipt\nuntil section Equipts");
    Watch("btnVidAmmo", "equipments_data", "some");
    // The tags are read after two restarts, so each count of 1 also shows that a finished video is
    // still recorded then and was counted once.
    for (const char* tag : {"vid_finish_Money", "vid_finish_Energy", "vid_finish_EquipmentAmmo"})
        EXPECT_EQ(TarnelAnalytics::GetTag<int>(tag, 0), 1) << tag;
}

TEST_F(Campaign, AnInterstitialFollowsTheLastStrikeOfARunAndHandsTheGameBack) {
    TarnelAnalytics::SetTag("gdpr_consent", 0);
    for (int strike = 0; strike < CommonDB::IntADMissionCount; ++strike) {
        BeginMission();
        // The check runs at the start of each strike, the last one included, so no interstitial
        // may be requested before the final retreat.
        EXPECT_EQ(TarnelAnalytics::GetTag<int>("vid_req_Interstitial", 0), 0);
        Play("tap btnRetreat\ntap btnFinishSooner\nuntil shown btnGoHome\ntap btnGoHome");
    }
    Play("until shown btnCloseAd\nuntil hidden btnCloseAd\nuntil section AttackInit\nback\nuntil section Home");
}

INSTANTIATE_TEST_SUITE_P(, Videos, testing::Values(EnumStores::GooglePlay, EnumStores::Myket));

} // namespace
} // namespace redoubt
