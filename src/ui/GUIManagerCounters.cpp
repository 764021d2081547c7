/*
 * Keeps the top bar in step with the player's record and opens the toast, the connection screen
 * and the celebrations. FillInitInfo must run first, since it lets Update read the record. XP and
 * trophies change at once, whereas money and gold are counted toward their targets frame by frame.
 */
#include <cmath>

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "ui/GUIManager.h"
#include "ui/celebrations/GUILevelUpEffect.h"
#include "ui/celebrations/GUIRankUpEffect.h"
#include "ui/kit/Kit.h"
#include "ui/notices/GUINoConnection.h"
#include "ui/notices/WidgetToast.h"
#include "ui/top/GUITop.h"

namespace redoubt {
namespace {

/// A bar at the very start of a level still shows a sliver.
constexpr float kLeastProgress = 0.01f;

void CountToward(double& shown, int target, double snapWithin, float dt, Label& label) {
    // Covers a share of the gap that grows with the frame time: from 0 toward 1000, a frame of
    // 0.02 s adds 20% and shows 200, the next one 360. From 0.1 s on the share is capped at 1, so
    // a slow frame lands on the target and never passes it.
    shown += (target - shown) * Clamp01(dt * 10);
    // The steps shrink with the gap, so the last stretch is jumped: gold at 96 of 100 is within 5
    // and becomes 100.
    if (std::abs(target - shown) < snapWithin) shown = target;
    label.Text = Format("{0:N0}", shown);
}

} // namespace

void GUIManager::ShowToast(const std::string& content, float duration) {
    WidgetToast& toast = *Me->ToastScreen;
    if (toast.Owner().IsActive()) return;
    // A longer toast runs its animation more slowly: 2 seconds gives a factor of 0.5.
    toast.AnimationTimeMultiplyer = 1 / duration;
    toast.Show(0, content);
}

void GUIManager::ShowConnectionScreen(bool active) {
    active ? SlowConnectionScreen->Show() : SlowConnectionScreen->Hide();
}

void GUIManager::Update() {
    if (!hasRecord_ || HoldCounters) return;
    CountToward(MoneyAmount, GameManager::Client.money, 10, Time().Delta, *lblMoney);
    CountToward(GoldAmount, GameManager::Client.gold, 5, Time().Delta, *lblGold);
}

void GUIManager::FillInitInfo() {
    Me->hasRecord_ = true;
    UpdatePlayerNameGUI();
    UpdateGUIXP(false);
    // False here also stores the current values, so that the first real gain is measured from them
    // and not from 0.
    UpdateGUITrophy(false);
    UpdateGUIMoney();
    UpdateGUIGold();
}

void GUIManager::UpdatePlayerNameGUI() {
    // A line break in a name would spill over the single line of the label.
    Me->lblPlayerName->Text = Replace(LangFix(GameManager::Client.name), "\n", " ");
}

void GUIManager::UpdateGUIXP(bool showEffect) {
    const int xp = GameManager::Client.xp;
    // Takes the old value and stores the new one in one step, so a second call with the same XP
    // plays no effect.
    const int shown = std::exchange(Me->shownXp_, xp);
    if (showEffect && xp > shown) {
        Me->effXP->SetActive(true);
        // Compares the levels before and after the gain, so several levels won at once bring one
        // celebration.
        if (CommonDB::XPtoLevel(xp) > CommonDB::XPtoLevel(shown)) Me->CallAfter(0.1f, [] { Me->ShowLevelUp(); });
    }
    Me->lblPlayerXp->Text = std::to_string(xp);
    Me->prgsXP->SetValue(Clamp(CommonDB::LevelPercent(xp), kLeastProgress, 1.0f));
    Me->lblPlayerLevel->Text = Format(GameDic::st("LV. {0}"), CommonDB::PlayerLevel(GameManager::Client));
}

void GUIManager::UpdateGUITrophy(bool showEffect) {
    const int trophies = GameManager::Client.trophy;
    const int shown = std::exchange(Me->shownTrophies_, trophies);
    const auto& league = CommonDB::PlayerLeague(GameManager::Client);
    if (showEffect && trophies > shown) {
        Me->effTrophy->SetActive(true);
        // The league before the gain is worked out from the old trophies. The celebration waits
        // half a second, while the bar below is updated at once.
        if (CommonDB::TrophyToLeague(shown) < league.UID) Me->CallAfter(0.5f, [] { Me->ShowRankUp(); });
    }
    Me->lblTrophy->Text = std::to_string(trophies);
    Me->prgsTrophy->SetValue(Clamp(CommonDB::LeaguePercent(trophies), kLeastProgress, 1.0f));
    Me->icnLeague->SpriteName = Format("rank {0}", league.Category);
}

void GUIManager::UpdateGUIMoney() {
    if (Me->HoldCounters) return;
    // Starts only the effect; the number itself moves in Update. At -1, before any count, or at 0
    // there is no effect, nor when the balance falls.
    if (MoneyAmount > 0 && MoneyAmount < GameManager::Client.money) Me->MoneyIncreaseEffect->SetActive(true);
}

void GUIManager::UpdateGUIGold() {
    if (Me->HoldCounters) return;
    if (GoldAmount > 0 && GoldAmount < GameManager::Client.gold) Me->GoldIncreaseEffect->SetActive(true);
}

void GUIManager::ShowLevelUp() {
    LevelUP->Show();
}

void GUIManager::ShowRankUp() {
    RankUP->Show();
}

} // namespace redoubt
