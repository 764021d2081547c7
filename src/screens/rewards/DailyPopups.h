#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/kit/Amount.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Today's challenge and how far it has come.
class WidgetDailyChallenge : public MenuWidget {
public:
    void BuildLayout() override;
    void UpdateGUIInfo() override;

private:
    Ref<Label> lblDescription, lblPrize, lblScore, lblGoal;
    Ref<Widget> objPrize;
    Ref<ProgressBar> prgScores;
};

/// A challenge was completed. Its data is "description#prize".
class WidgetDailyChallengeFinished : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

private:
    Ref<Label> lblDescription, lblPrize;
    Ref<Object> tickObject;
};

/// The box that the player opens to claim the daily reward.
class GUIDailyRewardBig : public Component {
public:
    static GUIDailyRewardBig& Build(Widget& parent, MenuWidget& popup);

    /// Closes the box.
    void Reset();
    void btnCloseBox_Clicked();

private:
    void ShowOpened(bool opened);

    Ref<Widget> ClosedBox, OpenedBox, lblIntro, btnOK;
    Ref<Amount> lblRewardAmount;
    Ref<Object> sparks_;
};

class WidgetDailyReward : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

private:
    Ref<GUIDailyRewardBig> GuiRewardBig;
};

} // namespace redoubt
