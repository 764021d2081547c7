/*
 * Runs the battle screen from preparation to result. Delayed calls started in OnEnable take
 * GameMode from PrepareStrike to Strike; PrepareToFinishBattle sets FinishedStrike and leads on to
 * the StrikeEnd section. Kills, objectives and gains are recorded as they come in, but their
 * banners wait in two queues that Update plays one at a time. The battle can end through the clock
 * or through a banner that ends once all stars are held.
 */
#include "battle/hud/WidgetStrike.h"

#include <algorithm>

#include "battle/base/DefendTower.h"
#include "battle/flow/WidgetOpponentBase.h"
#include "battle/hud/GUITowerIndicator.h"
#include "battle/hud/Minimap.h"
#include "battle/hud/StrikeEffects.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIStars.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// Seconds.
constexpr float kDrawDelay = 0.05f, kPreparation = 1.5f, kAftermath = 1;
constexpr int kWarningTime = 30, kCriticalTime = 10;
/// The share of the remaining way that the money counts and the music fades, per second.
constexpr float kEaseRate = 5;
const Motion TimeColorAnimation{Swing(0.3f, 1)};

// A sound that is still running is left to finish, so effects in quick succession don't cut it
// off.
void PlayUnlessPlaying(AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

} // namespace

void WidgetStrike::OnEnable() {
    if (GameManager::IsOnSplashScreen) return;
    // Drops calls left from an earlier showing before new ones are made. The battle starts 0.05 +
    // 1.5 = 1.55 s from here.
    CancelCalls();
    CallAfter(kDrawDelay, [this] { PrepareForBattle(); });
    PlaceFireButtons();
    SetShown(*retreatDialog_, false);
    // The indicators switch themselves off when their object is gone, so each battle has to switch
    // them on again.
    SetShown(*BombIndicator, true);
    SetShown(*SafeIndicator, true);
    ResetScore();
}

void WidgetStrike::OnDisable() {
    System<Input>().SetDesktopControls({});
}

// Hiding the effects directly skips their Ended signal, so clearing up can't finish a battle.
void WidgetStrike::ResetScore() {
    BonusEffects.clear();
    MoneyEffects.clear();
    for (const StrikeEffect* effect : Owner().GetAllInChildren<StrikeEffect>()) SetShown(*effect, false);

    Stars->SetStarCount(0);
    MissionMoney = KilledEnemies = HeadShotedEnemies = BonusGathered = 0;
    TempMissionMoney = 0;
    BombDiffused = SafeBroked = AllEnemiesKilled = PrepareToFinish = resultIsDue_ = false;
    // Counted once, so the towers must be in place before this screen is enabled. Empty slots and
    // inactive towers don't count.
    TotalEnemies = static_cast<int>(std::ranges::count_if(
        GameManager::DefendTowers, [](const auto& tower) { return tower && tower->Owner().IsActive(); }));
    // Needs the count and the cleared flags above. In a base with no active tower, 0 kills equal 0
    // enemies and the star is given at once.
    AwardAllKilledStar();
}

void WidgetStrike::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Takes the picture from the opponent's base screen, which must have its region loaded by now.
    minimap_->SetPicture(GUIManager::Me->OpponentBase->Region().Texture);
    ShowEquipment();
}

// Runs as a delayed call and uses PlayerAssets::Me unchecked, so the player must exist by then.
void WidgetStrike::PrepareForBattle() {
    GameManager::GameMode = GameMODE::PrepareStrike;
    PlayerAssets::Me->WeaponsComponent->SelectFirstWeapon();
    CallAfter(kPreparation, [this] { StartBattle(); });
}

void WidgetStrike::StartBattle() {
    GameManager::GameMode = GameMODE::Strike;
}

void WidgetStrike::PrepareToFinishBattle() {
    // The clock and an ending banner can both ask for the end; only the first request goes through
    // until ResetScore clears the flag.
    if (std::exchange(PrepareToFinish, true)) return;
    GameManager::GameMode = GameMODE::FinishedStrike;
    resultIsDue_ = true;
    SetShown(*retreatDialog_, false);
    // An end during the preparation must not be followed by the start.
    CancelCalls();
    // Has to follow CancelCalls, which would drop this call too.
    CallAfter(kAftermath, [this] { FinishBattle(); });
}

void WidgetStrike::FinishBattle() {
    GUIManager::GoToSection(SECTION::StrikeEnd);
}

void WidgetStrike::Update() {
    MenuWidget::Update();
    if (GameManager::IsOnSplashScreen || !Owner().IsActive()) return;

    // At 60 frames a second this is about 0.083, so a count from 0 to 100 shows 8, then 16,
    // slowing as it nears the total. It uses real time, like the effects.
    const float ease = kEaseRate * Time().RealDelta;
    AudioSource& music = *GameManager::Me->BackgroundMusic;
    if (PrepareToFinish) music.Volume = Lerp(music.Volume, 0, ease);
    TempMissionMoney = Lerp(TempMissionMoney, static_cast<float>(MissionMoney), ease);
    lblMoney->Text = Format("{0:N0}", TempMissionMoney);

    if (UpdateOnSecond) TickClock();
    ShowClock();
    PlayQueuedEffects();
    UpdateControls();
}

void WidgetStrike::TickClock() {
    // The clock also stands still once all stars are held, which leaves the end to OnBannerEnded
    // and gives the banner time to play.
    if (GameManager::GameMode != GameMODE::Strike || Stars->StarCount() == kAllStars) return;
    BattleTime = std::max(BattleTime - 1, 0);
    if (BattleTime == 0) PrepareToFinishBattle();
}

// 75 seconds read 01:15 in the plain text colour. From 30 the text pulses towards the accent tone,
// and from 10 towards the enemy tone.
void WidgetStrike::ShowClock() {
    lblTime->Text = Format("{0:D2}:{1:D2}", BattleTime / 60, BattleTime % 60);
    const Color alarm = theme::ColorOf(BattleTime <= kCriticalTime ? Tone::Enemy : Tone::Accent);
    const float pulse = BattleTime <= kWarningTime ? TimeColorAnimation.At(Time().Now) : 0;
    lblTime->Tint = Lerp(theme::ColorOf(Tone::Text), alarm, pulse);
}

// Each queue waits only for its own effect, so a banner and a gain can play side by side.
void WidgetStrike::PlayQueuedEffects() {
    if (!BonusEffects.empty() && !SampleBonusEffect->IsActive()) {
        SampleBonusEffect->Show(BonusEffects.front());
        BonusEffects.pop_front();
        PlayUnlessPlaying(*BonusAudioSource);
    }
    if (!MoneyEffects.empty() && !SampleMoneyEffect->IsActive()) {
        SampleMoneyEffect->Show(MoneyEffects.front());
        // Money enters the total when its gain appears, not when it is earned, so the counter
        // climbs along with the effect. It must be read before the pop.
        MissionMoney += MoneyEffects.front();
        MoneyEffects.pop_front();
        PlayUnlessPlaying(*MoneyAudioSource);
    }
}

// Looks at the star count, not at which banner ended. Stars count as soon as they are queued, so a
// banner ahead of the last star's can trigger the end.
void WidgetStrike::OnBannerEnded() {
    if (Stars->StarCount() == kAllStars) PrepareToFinishBattle();
}

// The score changes at once, while the banner may wait behind others. Gold is set to 1 and not
// added up, so a repeat leaves it at 1.
void WidgetStrike::ShowBonusEffect(BonusID id) {
    BonusEffects.push_back(id);
    if (id == BonusID::StarCollected) Stars->SetStarCount(Stars->StarCount() + 1);
    if (id == BonusID::BombDiffused) BombDiffused = true;
    if (id == BonusID::SafeBroken) SafeBroked = true;
    if (id == BonusID::BonusGoldGathered) BonusGathered = 1;
}

void WidgetStrike::ShowMoneyEffect(int money) {
    MoneyEffects.push_back(money);
}

void WidgetStrike::DefenderKilled(bool headShot) {
    if (headShot) {
        ShowBonusEffect(BonusID::HeadShot);
        ++HeadShotedEnemies;
    }
    // A head shot pays its own sum in place of the ordinary one, not on top of it.
    ShowMoneyEffect(headShot ? CommonDB::HeadShotMoney : CommonDB::KillMoney);
    ++KilledEnemies;
    // Comes after the kill is counted, or the last kill would go unnoticed. If that kill is a head
    // shot, its banner is queued ahead of the star's.
    AwardAllKilledStar();
}

void WidgetStrike::AwardAllKilledStar() {
    // The exchange is reached only when the counts match, so the flag isn't used up early, and it
    // limits the star to one per battle.
    if (KilledEnemies == TotalEnemies && !std::exchange(AllEnemiesKilled, true))
        ShowBonusEffect(BonusID::StarCollected);
}

} // namespace redoubt
