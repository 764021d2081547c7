#pragma once

#include "ui/kit/Frames.h"
#include "ui/kit/StatRow.h"

namespace redoubt {

/// The layout of every upgrade popup: a picture beside its statistics, the duration, and the price on the button.
class UpgradeDialog {
public:
    void Build(MenuWidget& screen, int statCount, std::string_view englishTitle = "");
    StatRow& AddStat(const std::string& name, std::string_view english);

    Ref<Label> lblTitle, lblDuration;
    Ref<Sprite> icnMain;
    Ref<Button> btnUpgradeFinal;
    /// The price.
    Ref<Amount> lblUpgrade;

private:
    Ref<Widget> stats_;
    Stack rows_{Stack::From::Top};
};

} // namespace redoubt
