#pragma once

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/elements/Motion.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// A video earns one spin, and the sector drawn for it pays its prize at once; the wheel then stops on it.
class WidgetWheelOfFortune : public MenuWidget {
public:
    enum class STAGE { ReadyToView, ReadyToSpin, Spinning, WheelSpinned };

    /// The preference that holds the game clock at the last spin.
    static constexpr const char* kLastSpinKey = "LastWheelSpin";

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;
    /// A spin that goes on behind a closed popup no longer keeps its prize from the top bar.
    void Hide() override;
    void Update() override;

    void BtnMain_Clicked();
    void ShowAD();
    void AdShowedSuccessfullty() { Stage = STAGE::ReadyToSpin; }
    void SpinTheWheel();

private:
    static constexpr int kSectors = 12;
    static constexpr float kSectorDegrees = 360.0f / kSectors;

    struct WheelSectionContainer {
        Ref<Label> lblValue;
        Ref<Sprite> sprMain;

        void SetData(int kind, int reward);
    };

    void BuildWheel(Widget& stage);
    void BuildControls(Widget& side);
    int DrawPrize();
    /// Pays the drawn sector, which the wheel then only has to show.
    void TakePrize();
    /// Lets the top bar count up to what the record holds.
    void ShowCounters();
    void Turn();
    void Stop();

    STAGE Stage = STAGE::ReadyToView;
    int PrizeID = 0;
    int LastTimeWheelSpin = 0;
    /// Degrees; negative, and shrinking toward 0.
    float RemainingAngle = 0;
    float SoundInterval = 0;

    std::array<WheelSectionContainer, kSectors> WheelSections;
    Ref<Widget> Spinner, backLamps, objWinPrize, objView, objSpin, objOK, objBtnGlow;
    Ref<Label> objComebakLater;
    Ref<Button> btnMain;
    Ref<Object> objPrizeParticle, objGoldParticle, objMoneyParticle;
    Ref<AudioSource> audSpinning;
    Motion curvLampBlink{Swing(0.15f, 1), 1.2f};
};

} // namespace redoubt
