#pragma once

#include <vector>

#include "platform/widgets/ProgressBar.h"
#include "screens/social/WeekSummary.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// One prize level of the weekly competition.
class GUIWeekCompAward : public Component {
public:
    static GUIWeekCompAward& Build(Widget& parent, Anchors edges);

    void SetData(int score, int award);

private:
    Ref<Label> lblScore, lblAward;
    Ref<Sprite> icnTick;
};

/// The player's way through the week's prize levels.
class WidgetWeeklyCompetetion : public MenuWidget {
public:
    /// 0..1, with an equal share for each prize level.
    static float Progress(int score);

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    void btnTopChart_Clicked();
    void btnInfo_Clicked();

private:
    WeekSummary week_;
    Ref<ProgressBar> prgScores;
    std::vector<Ref<GUIWeekCompAward>> WeeklyAwards;
};

/// The rules of the weekly competition.
class WidgetWeekCompInfo : public MenuWidget {
public:
    void BuildLayout() override;
};

} // namespace redoubt
