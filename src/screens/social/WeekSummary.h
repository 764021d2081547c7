#pragma once

#include <array>

#include "platform/widgets/Label.h"

namespace redoubt {

/// The state of the weekly competition: the time left, the player's score and the three prizes.
class WeekSummary {
public:
    void Build(Widget& panel);
    void Refresh();

private:
    Ref<Label> lblWeekCompCond0, lblWeekCompCond1, lblRmainingTime, lblScore;
    std::array<Ref<Label>, 3> prizes_;
};

} // namespace redoubt
