/*
 * Runs the wheel as a cycle of stages: watch a video, spin, wait, and start again once the
 * interval has passed. One button drives it, and its effect depends on the stage; the step from
 * the video to the spin comes through AdShowedSuccessfullty. The prize is drawn and claimed when
 * the spin starts, while the turning only shows it. Until the wheel stops or the popup closes, the
 * top bar's counters are held so that they do not give the prize away.
 */
#include "screens/rewards/WidgetWheelOfFortune.h"

#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/scene/World.h"
#include "services/TarnelAnalytics.h"
#include "services/ads/VideoADManager.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kSpinDegrees = 3600;
constexpr int kKindGold = -2, kKindMoney = -1;

// Switching the effect off first makes one that is still active from an earlier spin start anew.
void Restart(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace

void WidgetWheelOfFortune::WheelSectionContainer::SetData(int kind, int reward) {
    lblValue->Text = Format("{0:N0}", reward);
    // The two negative kinds are currencies; any other kind is used as an index into the equipment
    // list.
    if (kind == kKindGold || kind == kKindMoney)
        sprMain->SpriteName = theme::IconOf(kind == kKindGold ? Currency::Gold : Currency::Money);
    else
        sprMain->SpriteName = Format("equipt ({0})", CommonDB::Equipments[kind].SpriteNo);
}

void WidgetWheelOfFortune::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    LastTimeWheelSpin = System<Preferences>().GetInt(kLastSpinKey);
    for (int sector = 0; sector < kSectors; ++sector) {
        int kind = 0, reward = 0;
        CommonDB::WheelInfo(sector, GameManager::Client.trophy, kind, reward);
        WheelSections[sector].SetData(kind, reward);
    }
    VideoADManager::ReloadALLSystems();
}

void WidgetWheelOfFortune::UpdateGUIInfo() {
    // Seconds still to wait. With an interval of 3600 and a spin 600 ago, 3000 are left; at
    // exactly 0 the wait still holds, and it ends once the value is negative.
    const int wait = CommonDB::SpinWheelInterval - (GameManager::CurrentTimeRough() - LastTimeWheelSpin);
    // A spin counts from its draw, but the wheel goes on turning until it shows the prize.
    if (wait >= 0 && Stage != STAGE::Spinning)
        Stage = STAGE::WheelSpinned;
    else if (Stage == STAGE::WheelSpinned)
        Stage = STAGE::ReadyToView;

    const bool spun = Stage == STAGE::WheelSpinned;
    SetShown(*objWinPrize, !spun);
    SetShown(*objComebakLater, spun);
    SetShown(*objView, Stage == STAGE::ReadyToView);
    SetShown(*objSpin, Stage == STAGE::ReadyToSpin || Stage == STAGE::Spinning);
    SetShown(*objOK, spun);
    SetShown(*objBtnGlow, !spun && Stage != STAGE::Spinning);
    objComebakLater->Text =
        Format(GameDic::tr(Dic::next_prize), GUIManager::TimeToString(wait, GameDic::tr(Dic::ready)));
}

void WidgetWheelOfFortune::Hide() {
    MenuWidget::Hide();
    ShowCounters();
}

void WidgetWheelOfFortune::Update() {
    MenuWidget::Update();
    if (Stage == STAGE::Spinning) {
        // Set in each frame, so closing the popup frees the counters and opening it again in
        // mid-spin holds them. It comes before Stop, which must have the last word and release
        // them.
        GUIManager::Me->HoldCounters = IsOpen();
        RemainingAngle < -kSectorDegrees ? Turn() : Stop();
    }
    backLamps->Alpha = objBtnGlow->Alpha = Stage == STAGE::Spinning ? 0 : curvLampBlink.At(Time().Now);
}

void WidgetWheelOfFortune::BtnMain_Clicked() {
    switch (Stage) {
    case STAGE::ReadyToView: ShowAD(); break;
    case STAGE::ReadyToSpin: SpinTheWheel(); break;
    case STAGE::Spinning: break;
    case STAGE::WheelSpinned: Hide(); break;
    }
    UpdateGUIInfo();
}

void WidgetWheelOfFortune::ShowAD() {
    VideoADManager::ShowRewardVideo(ADReason::SpinWheel, 0);
}

void WidgetWheelOfFortune::SpinTheWheel() {
    VideoADManager::ReloadALLSystems();
    if (Stage != STAGE::ReadyToSpin) return;
    RemainingAngle = -kSpinDegrees;
    PrizeID = DrawPrize();
    btnMain->Interactable = false;
    Stage = STAGE::Spinning;
    // The hold must be in place before the prize is claimed, or the top bar could show it at once.
    GUIManager::Me->HoldCounters = true;
    TakePrize();
}

// At the draw, so that a popup closed or a game quit before the wheel stops loses nothing.
void WidgetWheelOfFortune::TakePrize() {
    LastTimeWheelSpin = GameManager::CurrentTimeRough();
    System<Preferences>().SetInt(kLastSpinKey, LastTimeWheelSpin);
    PacketManager::ShopAdReward(ADReason::SpinWheel, PrizeID);
    TarnelAnalytics::AddTag("WheelSpinned", 1);
}

// Sector 0 is the jackpot: certain at the first spin, and one in forty after that.
int WidgetWheelOfFortune::DrawPrize() {
    auto& preferences = System<Preferences>();
    // The key's presence marks the first spin as used; its value is not read. Later, sectors 1 to
    // 11 share the other 39 chances in 40, about 9 percent each.
    if (preferences.HasKey("FirstTimeSpin")) return Rng().Range(0, 40) == 20 ? 0 : Rng().Range(1, kSectors);
    preferences.SetInt("FirstTimeSpin", 1);
    return 0;
}

void WidgetWheelOfFortune::ShowCounters() {
    GUIManager::Me->HoldCounters = false;
    GUIManager::UpdateGUIMoney();
    GUIManager::UpdateGUIGold();
}

void WidgetWheelOfFortune::Turn() {
    // The angle loses half its size per second in proportion, so the wheel slows smoothly. From
    // -3600 it takes about 9.6 seconds to reach -30, where Update calls Stop.
    RemainingAngle *= 1 - 0.5f * Time().Delta;
    // At the end the remaining -30 cancels the 1 added to the sector: for sector 3 that is -30 +
    // 120 = 90 degrees.
    SetTurn(*Spinner, RemainingAngle + kSectorDegrees * static_cast<float>(PrizeID + 1));
    if (!audSpinning->IsPlaying() && SoundInterval < 0) {
        SoundInterval = 1;
        audSpinning->Play();
    }
    // Takes off nearly 1 per frame at full speed, but only about 0.008 near the end, so the ticks
    // grow further apart as the wheel slows.
    SoundInterval += RemainingAngle / kSpinDegrees;
}

void WidgetWheelOfFortune::Stop() {
    btnMain->Interactable = true;
    Stage = STAGE::WheelSpinned;
    ShowCounters();
    Restart(*objPrizeParticle);
    // These bursts go by sector number, not by the kind that WheelInfo returned for the sector.
    if (PrizeID == 0) Restart(*objGoldParticle);
    if (PrizeID == 1 || PrizeID == 7) Restart(*objMoneyParticle);
    System<Audio>().Play(AudioClip{"reward"});
    UpdateGUIInfo();
}

} // namespace redoubt
