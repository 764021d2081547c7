#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/hud/OppBaseData.h"
#include "foundation/record/GameClient.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class Amount;
class Button;
class GUIOppBaseAttackHere;
class GUIOppBaseStrikerItem;
class GUIOppBaseTower;
class Label;
class ScrollView;
class Sprite;
class TextureView;

/// The opponent's base from above, where the player picks the point of attack and the team.
class WidgetOpponentBase : public MenuWidget {
public:
    using OppBaseData = redoubt::OppBaseData;

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void UpdateGUIInfo() override;
    void Update() override;

    /// Both take screen pixels.
    void User_Taped(Vec2 screenPos);
    void MoveBaseTexture(Vec2 delta);

    void btnAttack_Clicked();
    void btnTutorialAttack_Clicked() { AttackOpponent(true); }
    /// Fixes the battle's time, team and starting point, and loads the base. Does nothing until a point is chosen.
    void AttackOpponent(bool tutorial);

    /// The region of the opponent last shown.
    const OppBaseData& Region() const { return region_; }

    /// With a busy bot's id, when the player wants its timer ended.
    Signal<int> HurryWanted;
    /// By striker id.
    std::vector<Ref<GUIOppBaseStrikerItem>> StrikerItems;

private:
    void BuildMap();
    void BuildOpponentPanel();
    void BuildStakes(Widget& left);
    void BuildAttackBar();
    void BuildStrikerItems();
    void CentreMap();

    void LoadDataFromServer();
    void ShowBase();
    void ShowLandingZone();
    void PreselectTeam();
    bool IsNearATower(Vec2 onPicture) const;
    void Choose(std::optional<GridPosition> point);
    void SlideAttackBar();

    Ref<Widget> CenterContainer, attackBar_, landingZone_;
    Ref<TextureView> BaseTexture;
    std::array<Ref<GUIOppBaseTower>, GameClient::kTowerSlots> OppSpriteTowers;
    Ref<GUIOppBaseTower> bombIcon_, safeIcon_;
    Ref<GUIOppBaseAttackHere> SampleAttackHere;
    std::vector<Ref<Widget>> SinglePlayerRemoval;
    Ref<Sprite> icnOppRank;
    Ref<Label> lblOppName, lblRegion, lblDefenders, lblOppMoney, lblOppTrophyWin, lblOppTrophyDefeat, lblDebugUser;
    Ref<Widget> lblAttackHelp;
    Ref<Amount> lblAttackCost;
    Ref<Button> btnAttack;
    Ref<ScrollView> scrlView;

    OppBaseData region_;
    int regionId_ = 0;
    std::optional<GridPosition> attackPoint_;
    /// How far the attack bar is sunk, and how far the map must rise to keep the chosen point above it; UI units.
    float BottomPartialAdd = 0, mapLift_ = 0;
    /// The room that the picture had when it was last centred.
    Vec2 centredIn_{0};
};

} // namespace redoubt
