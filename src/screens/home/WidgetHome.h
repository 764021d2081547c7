#pragma once

#include "screens/home/HomeTiles.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The base's main screen: the daily tiles, the shield, and the ways to everything social.
class WidgetHome : public MenuWidget {
public:
    /// What the player could recruit or upgrade among the defenders.
    static int DefenderNotifications();
    /// That, and what waits in the income building and the daily reward.
    static int Notifications();

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;
    void Hide() override;

    void btnWeeklyCompetetion_Clicked();
    void btnGuards_Clicked();
    void btnTelegramChannel_Clicked();
    void btnOurGames_Clicked();

    /// New defence logs; their screen drives it.
    Ref<GUINotification> NotifMessage;
    /// The count of `DefenderNotifications`, on the way to the defenders. It shows only with this screen, whose tab
    /// already counts it among the rest.
    Ref<GUINotification> NotifDefenders;
    /// Set by the result screen; cleared when this one opens.
    bool WeekCompChangedLevel = false;

private:
    void BuildTiles();
    void BuildShortcuts();

    Ref<GUIDailyRewardSmall> GuiDailyRewardSmall;
    Ref<GUIDailyChallenge> GuiDailyChallengeSmall;
    Ref<GUIHomeATM> GuiATM;
    Ref<ProgressBar> prgShieldTime;
    Ref<Label> lblShieldTime;
    Ref<Sprite> icnShield;
};

} // namespace redoubt
