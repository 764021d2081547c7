#pragma once

#include "ui/elements/Badges.h"
#include "ui/kit/Kit.h"
#include "ui/kit/StatRow.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The income building: what it holds, collecting that, and upgrading it.
class WidgetATM : public MenuWidget {
public:
    /// 1 when it is nearly full.
    static int NotiFicationsGather();
    /// 1 when the player has the money for its next level.
    static int NotiFicationsUpgrade();
    static int Notifications() { return NotiFicationsGather() + NotiFicationsUpgrade(); }

    void BuildLayout() override;
    void UpdateGUIInfo() override;

    void btnATMCollect_clicked();
    void btnATMUpgrade_clicked();

private:
    void BuildVault();
    void BuildStats();

    Ref<Label> lblLevel, lblCurrentAmount, lblUpgrade, lblHurryTime;
    Ref<ProgressBar> prgCurrentAmount;
    Ref<StatRow> rate_, capacity_;
    Ref<GUINotification> NotifUpgrade, NotifGather;
    Ref<Button> btnCollect;
    Ref<Widget> hurry_;
    Ref<Amount> lblHurryGoldAmnt;
};

} // namespace redoubt
