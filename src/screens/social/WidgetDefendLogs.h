#pragma once

#include <vector>

#include "platform/widgets/ScrollView.h"
#include "screens/social/GUIMessageLog.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The last raids on the player's base.
class WidgetDefendLogs : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;

    /// Fetches the logs and announces the newest, once in a run.
    void PopulateMessages();

private:
    void FillRows();
    void AnnounceNewest();

    std::vector<Ref<GUIMessageLog>> DefendMessageLogs;
    Ref<Widget> lblNoMessage;
    Ref<ScrollView> scrMain;
    bool MessagesPopulated = false;
};

/// Tells of the newest raid.
class WidgetDefendLogPopup : public MenuWidget {
public:
    void BuildLayout() override;
    void Show(float delay, const std::string& serializedData) override;

    void UpdateAttackerInfo(const ClientLog& attacker);

private:
    Ref<Label> lblAttackerName, lblAttackerLevel, lblLootMoney, lblTrophyChange;
    Ref<Sprite> icnRank;
};

} // namespace redoubt
