#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"

namespace redoubt {

/// One statistic of an item: its name, its value, and a bar with what the next level adds in the gain colour.
class StatRow : public Widget {
public:
    static constexpr float kHeight = 52;

    /// For the statistic "Attack" the widgets are called lblAttack, prgAttack and prgAttackNext.
    static StatRow& Build(Widget& parent, const std::string& name, Anchors edges, std::string_view english);

    Ref<Label> lblValue;
    Ref<ProgressBar> prgCurrent, prgNext;

    /// The bars are full at `top`.
    void SetBars(float current, float next, float top);
    /// Shows `current` in a format such as "{0:N1}".
    void Show(std::string_view format, float current, float next, float top);
    void Show(std::string_view format, float current, float top) { Show(format, current, current, top); }
    /// Shows "current + gain", or only `current` when there is no gain.
    void ShowGain(std::string_view format, float current, float next, float top);
};

namespace kit {

/// A statistic with no bar: a quiet caption, and across from it the returned value.
Label& Fact(Widget& parent, std::string name, Anchors edges, std::string_view english);

} // namespace kit
} // namespace redoubt
