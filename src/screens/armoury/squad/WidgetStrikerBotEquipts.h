#pragma once

#include <array>

#include "foundation/record/ClientItems.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class GUIUpgradeBotEffect;

/// A striker's three tracks, and what recruits it, upgrades it and ends its waits. Its data is the striker's index.
class WidgetStrikerBotEquipts : public MenuWidget {
public:
    int BotID = 0;

    void BuildLayout() override;
    void UpdateGUIInfo() override;

    void btnUpgradeRank_Clicked() { AskForNextLevel(BotUpgradeID::Rank); }
    void btnUpgradeWeapon_Clicked() { AskForNextLevel(BotUpgradeID::Weapon); }
    void btnUpgradeKevlar_Clicked() { AskForNextLevel(BotUpgradeID::Kevlar); }
    /// Another screen may set BotID and call this.
    void btnHurry_Clicked();
    void btnShowBotInfo_Clicked();

private:
    struct TrackTile {
        Ref<Button> Tile;
        Ref<Sprite> Picture, LevelMark;
        Ref<Label> Level;
    };

    void BuildTracks(Widget& panel, Stack& rows);
    void BuildFooter(Widget& footer);
    static TrackTile BuildTrack(Widget& panel, const std::string& name, Anchors edges, std::string_view english);

    void ShowTracks(const ClientStriker& record);
    void ShowFooter(const ClientStriker& record);
    void AskForNextLevel(BotUpgradeID upgradeId);

    /// By BotUpgradeID.
    std::array<TrackTile, 3> tracks_;
    Ref<Label> lblBotName, lblLockLevel, lblSpecialAbility, lblDescription1, lblDescription2, lblTimeLeft;
    Ref<Widget> ObjLock, description_;
    Ref<Button> btnBuy, btnHurray;
    Ref<Amount> lblUpgradeGoldAmount;
    Ref<GUIUpgradeBotEffect> upgradeEffect;
};

} // namespace redoubt
