/*
 * Waits until the loading screen covers the view, then starts one scene load for each SetData,
 * chosen by the data text. It also counts the strikes begun, and on the return to the map may show
 * an advertisement before the load.
 */
#include "battle/flow/WidgetLoadBase.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/VideoADManager.h"

namespace redoubt {

void WidgetLoadBase::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    SetPercent(0);
    LoadLevel = true;
    ShowRegion((DataText(0) == "Opponent" ? GameManager::Opponent : GameManager::Client).region_id);
}

void WidgetLoadBase::Update() {
    MenuWidget::Update();
    // The flag is cleared in the same step that reads it, and not before the screen is full. The
    // percentage stays above 0.99 in later frames, and without this each of them would start
    // another load.
    if (ShowPercent > 0.99f && std::exchange(LoadLevel, false)) StartLoad(DataText(0));
}

void WidgetLoadBase::StartLoad(const std::string& target) {
    GameManager& manager = *GameManager::Me;
    if (target == "Opponent") {
        manager.LoadOpponentBase();
        ++MissionPlayCounter;
    } else if (target == "AttackInit") {
        ShowInterstitialIfDue();
        manager.LoadMainBase(MAINBASE_MODE::AttackInit);
    } else {
        // Any text not named here leads home.
        manager.LoadMainBase(target == "AttackSearch" ? MAINBASE_MODE::AttackSearch : MAINBASE_MODE::Home);
    }
}

void WidgetLoadBase::ShowInterstitialIfDue() {
    // The default of -1 stands for a question never answered; any other stored value passes. Until
    // then the counter is kept, so the strikes still count later.
    const bool wasAskedForConsent = TarnelAnalytics::GetTag<int>("gdpr_consent", -1) != -1;
    if (MissionPlayCounter < CommonDB::IntADMissionCount || !wasAskedForConsent) return;
    MissionPlayCounter = 0;
    VideoADManager::ShowInterstital();
}

} // namespace redoubt
