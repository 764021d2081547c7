#pragma once

#include <deque>
#include <vector>

#include "foundation/ChallengeManager.h"
#include "platform/input/InputEvent.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class AudioSource;
class Button;
class GUIBonusEffect;
class GUIHealthAmmoEffect;
class GUIMoneyEffect;
class GUIStars;
class GUIStrikeProgress;
class GUITowerIndicator;
class Label;
class Minimap;
class ProgressBar;
class Sprite;
struct DesktopControls;

/// The screen of a running strike, and the keeper of its clock and score. Switching it on begins the battle; the
/// counters stand until the next one, for the result screen to read.
class WidgetStrike : public MenuWidget {
public:
    using BonusID = redoubt::BonusID;

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void Update() override;

    /// Queues the banner, and scores the bonus at once.
    void ShowBonusEffect(BonusID id);
    /// Queues the pop-up. The sum on show grows as it appears; the settlement counts for itself.
    void ShowMoneyEffect(int money);
    /// Pays for one defender's death, and awards the star for the last.
    void DefenderKilled(bool headShot);
    /// Heals the player, beyond full health if need be.
    void ShowHealthEffect(int healthAmnt);
    /// Adds a pack of rounds to the drawn gun.
    void ShowAmmoEffect();
    /// Recharges part of the player's armour.
    void ShowArmorEffect();

    /// Ends the battle, and opens the result a moment later. Only the first call of a battle counts.
    void PrepareToFinishBattle();
    bool IsOfferingRetreat() const;
    /// True once for each battle that has ended, for whoever settles it.
    bool TakeResult() { return std::exchange(resultIsDue_, false); }

    void btnChangeWeapon_Clicked();
    void btnZoom_Clicked();
    void btnCrouch_Clicked();
    void btnReload_Clicked();
    void btnGo_Clicked();
    void btnEquipt1_Clicked();
    void btnEquipt2_Clicked();

    // Written by the player and the guns.
    Ref<Label> lblHealth, lblArmor, lblWeaponName, lblAmmo, lblAmmoRemaining;
    Ref<Sprite> icnWeapon, icnInfAmmo;
    Ref<ProgressBar> prgAmmo;
    /// Driven by the bomb case and the safe.
    Ref<GUIStrikeProgress> Progress;

    Ref<Label> lblTime;
    Ref<GUIStars> Stars;
    /// Seconds left; set before the battle.
    int BattleTime = 0;
    int MissionMoney = 0;
    bool BombDiffused = false, SafeBroked = false, AllEnemiesKilled = false;
    int TotalEnemies = 0, KilledEnemies = 0, HeadShotedEnemies = 0;
    /// 1 once the gold pickup is taken.
    int BonusGathered = 0;

private:
    static constexpr int kAllStars = 3;

    /// A button that a key presses on a desktop.
    struct KeyBinding {
        Key Which;
        Ref<Button> Target;
    };

    void OnEnable() override;
    void OnDisable() override;

    void BuildFeedback(Widget& main);
    void BuildLeft();
    void BuildTop();
    void BuildWeaponPanel(Widget& right);
    void BuildButtons(Widget& right);
    void BuildBottom();
    void BuildRetreatDialog();
    Button& Bind(Button& button, Key key, void (WidgetStrike::*handler)());
    void PlaceFireButtons();
    void UpdateControls();
    DesktopControls KeysAndMouse() const;
    void ToggleRetreat();

    void ResetScore();
    void PrepareForBattle();
    void StartBattle();
    void FinishBattle();
    void AwardAllKilledStar();
    void TickClock();
    void ShowClock();
    void PlayQueuedEffects();
    void OnBannerEnded();
    void LaunchEquipment(int equiptID);
    void ShowEquipment();

    Ref<Label> lblMoney, lblEquipt1Ammo, lblEquipt2Ammo;
    Ref<Widget> icnShoot, retreatDialog_;
    Ref<Button> icnZoom, icnReload, btnCrouch, btnEquipt1, btnEquipt2;
    Ref<Sprite> icnEquipt1, icnEquipt2;
    Ref<Minimap> minimap_;
    Ref<GUITowerIndicator> BombIndicator, SafeIndicator;
    Ref<GUIBonusEffect> SampleBonusEffect;
    Ref<GUIMoneyEffect> SampleMoneyEffect;
    Ref<GUIHealthAmmoEffect> SampleHealthEffect, SampleAmmoEffect, SampleArmorEffect;
    Ref<AudioSource> MoneyAudioSource, BonusAudioSource;
    std::vector<KeyBinding> keys_;

    std::deque<BonusID> BonusEffects;
    std::deque<int> MoneyEffects;
    /// The sum on show, which counts up to `MissionMoney`.
    float TempMissionMoney = 0;
    bool PrepareToFinish = false;
    bool resultIsDue_ = false;
};

} // namespace redoubt
