#pragma once

#include "foundation/record/ClientItems.h"
#include "ui/kit/UpgradeDialog.h"

namespace redoubt {

/// What the next level of a striker's track brings and costs. Its data is "index#track": Rank, Weapon or Kevlar.
class WidgetStrikerBotUpgrade : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnUpgradeFinal_Click();

private:
    /// `next` is the striker as it will be.
    void ShowGains(const ClientStriker& next);

    UpgradeDialog dialog_;
    Ref<StatRow> attack_, accuracy_, health_, therapy_;
    int BotID = -1;
    BotUpgradeID UpgradeID = BotUpgradeID::Rank;
    int UpgradeCost = 0;
};

} // namespace redoubt
