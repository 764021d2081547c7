#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/elements/Badges.h"

namespace redoubt {

/// A tile of the home screen: a picture, a title, and a line for its state.
struct HomeTile {
    static HomeTile Build(Widget& parent, std::string name, Anchors edges, std::string_view english,
                          std::string_view icon);

    Button& Face;
    Sprite& Icon;
    Widget& Line;
};

/// Makes the widget on its object pulse and rock now and then, while enabled: there is something inside.
class Beckoning : public Component {
    void OnDisable() override;
    void Update() override;

    Motion ClosedBoxScaleCurve{{{{0, 1}, {0.15f, 1.18f}, {0.4f, 1}, {1, 1}}, Curve::Shape::Smooth, Curve::Wrap::Loop},
                               0.6f};
    Motion ClosedBoxRotCurve{
        {{{0, 0}, {0.1f, 1}, {0.2f, -1}, {0.3f, 0.6f}, {0.4f, 0}, {1, 0}}, Curve::Shape::Smooth, Curve::Wrap::Loop},
        0.6f,
        10};
};

/// The daily reward: a countdown, or that it can be claimed.
class GUIDailyRewardSmall : public Component {
public:
    static GUIDailyRewardSmall& Build(Widget& parent, Anchors edges);
    /// 1 while the reward can be claimed.
    static int Notifications();

    void UpdateGuiInfo();
    void btnMain_Clicked();

private:
    void Update() override;

    Ref<GUINotification> NotifDailyReward;
    Ref<Beckoning> icnBox;
    Ref<Label> lblRewardTime, lblRewardIsReady;
    Motion WarningCurve{Swing(0, 1), 0.8f};
};

/// The daily challenge: a countdown to the next, or the progress of today's.
class GUIDailyChallenge : public Component {
public:
    static GUIDailyChallenge& Build(Widget& parent, Anchors edges);

    void UpdateGuiInfo();
    void btnMain_Clicked();

private:
    Ref<Beckoning> icnMain;
    Ref<Label> lblChallengeTime;
    Ref<ProgressBar> prgChallenge;
};

/// How full the income building is.
class GUIHomeATM : public Component {
public:
    static GUIHomeATM& Build(Widget& parent, Anchors edges);

    void UpdateGuiInfo();

private:
    Ref<ProgressBar> prgCurrentAmount;
    Ref<GUINotification> NotifATM;
};

} // namespace redoubt
