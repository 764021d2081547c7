#pragma once

#include <vector>

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class Amount;
class GUIMissionIcon;
class Label;
class TextInput;

/// The attack map: the country with its missions, and the search for another player's base.
class WidgetAttack : public MenuWidget {
public:
    /// True when the player has the money and the energy for a search. Otherwise offers what is lacking; the energy
    /// popup gets `afterRefill` as its data.
    static bool CheckSearch(const std::string& afterRefill);

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;
    void Update() override;

    /// Both take screen pixels.
    void MoveIranMap(Vec2 delta);
    void User_Taped(Vec2 screenPos);

    void btnSearch_Clicked();
    /// Checks nothing.
    void btnSearchTutorial_Clicked();

    /// What stands on the map has its local position in UI units from the map's centre.
    Ref<Widget> IranMap;
    /// By mission number.
    std::vector<Ref<GUIMissionIcon>> Missions;

private:
    void BuildMap();
    void BuildSearchPanel();
    void ShowCampaign();
    /// Points at the newest open mission until it has all its stars.
    void MarkFrontLine(const GUIMissionIcon& icon);
    void BringIntoView(const GUIMissionIcon& icon);

    Ref<Widget> BackContainer, FrontLine;
    std::vector<Ref<Label>> regionNames_;
    Ref<Label> lblCampaignStars;
    Ref<Amount> lblAttackCost;
    /// For debugging: the id of a player to attack.
    Ref<TextInput> txtAttackWhome;
    bool shownBefore_ = false;
};

} // namespace redoubt
