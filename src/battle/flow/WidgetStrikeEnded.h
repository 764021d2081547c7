#pragma once

#include <array>

#include "battle/flow/StrikeResult.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class Amount;
class AudioSource;
class Button;
class GUIStars;
class Label;
class ParticleSystem;
class Sprite;

/// Settles the strike as it is shown, and then unveils the result piece by piece.
class WidgetStrikeEnded : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void Update() override;

    void btnGoHome_Clicked();
    void btnPlayAgain_Clicked();

    /// Once for each strike, when it has been paid for.
    Signal<const StrikeResult&> Settled;

private:
    struct ObjectiveCard {
        Ref<Widget> Card, Tick, Cross;
    };
    /// A number that starts to count up `Delay` seconds into the show.
    struct Counter {
        Ref<Label> Text;
        float Delay = 0;
        /// The share of the remaining way, per second.
        float Rate = 0;
        /// Coins clink while more than this is left to count.
        float Slack = 0;
        float Shown = 0;
        int Target = 0;
    };

    void BuildTitle(Widget& page);
    void BuildObjectives(Widget& row);
    void BuildRewards(Widget& row);
    void BuildButtons(Widget& page);

    void ShowVerdict();
    void ShowRewards();
    void Unveil(float seconds);
    void Count(Counter& counter, float seconds);

    Ref<Widget> Title, objButtons, weekly_;
    Ref<Sprite> icnLeague, icnLeftWing, icnRightWing;
    Ref<Label> lblTitle, lblWeekCompScore;
    Ref<GUIStars> Stars;
    Ref<ParticleSystem> ParticleBack;
    std::array<ObjectiveCard, 3> objectives_;
    Counter lblMissionLoot, lblLeaguePrize, lblTotalMoney, lblTrophyChange;
    Ref<Button> btnGoHome, btnSearchAgain;
    Ref<Amount> lblAttackCost;
    Ref<Object> ReturnToBaseEffect;
    Ref<AudioSource> MyAudioSource1, CoinAudioSource;

    StrikeResult result_;
    /// The real time of the show.
    float StartTime = 0;
};

} // namespace redoubt
