/*
 * Builds the campaign map and its raid panel, fills them from the player's record when the section
 * opens, and turns taps into a chosen mission. BuildLayout has to run before SetData, which writes
 * into the widgets made there. An icon's place in Missions is its mission number, and
 * ShowCampaign, MarkFrontLine and BringIntoView rely on it. BringIntoView and Update both shift
 * the map through MoveIranMap, so the same overhang applies to either. A search passes CheckSearch
 * first, unless a debug id names the opponent.
 */
#include "battle/flow/WidgetAttack.h"

#include "battle/flow/GUIMissionIcon.h"
#include "battle/flow/MenuMusic.h"
#include "battle/flow/Panning.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/core/JsonField.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

using theme::kMargin;

constexpr float kPanelWidth = 290;
constexpr Overhang kMapOverhang{-280, 20, 20, -50};
/// In squared UI units.
constexpr float MinDistToMissionIcon = 52 * 52;
constexpr glm::ivec2 kSeaPixels{1024, 576};
constexpr Vec2 kFrontLineArrow{44, 44};
const AudioClip MissionSound{"ui_select"};

} // namespace

void WidgetAttack::BuildLayout() {
    HideBottom = true;
    RefreshesEachSecond = true;
    BuildMap();
    BuildSearchPanel();
}

void WidgetAttack::BuildMap() {
    const JsonField file = JsonField::Load(ContentPath("attack-map.json"));
    file.AllowOnly({"size", "regions", "missions"});
    BackContainer = kit::BackContainer(*this);
    GUIWorlMapBack::Build(*BackContainer, "Sea", {}, "strike/attack sea.svg", kSeaPixels);
    // The file gives the map's size, and each place below is an offset from the map's centre in
    // the same units.
    IranMap =
        kit::Picture(*BackContainer, "Map", Anchors::Around(spot::kCenter, file["size"].As<Vec2>()), "attack map");
    // SetData writes the name of region i into label i, so the places must be listed in the order
    // of CommonDB::Regions.
    for (const JsonField& place : file["regions"].Items()) {
        const Anchors box = Anchors::Around(spot::kCenter, {340, 36}, place.As<Vec2>());
        regionNames_.emplace_back(kit::Outlined(kit::Text(*IranMap, "lblRegion", box, {Type::Heading, Align::Center})));
    }
    // The size is read before the new icon is added, so the first place becomes mission 0, the
    // next mission 1. Reordering the file would renumber the missions.
    for (const JsonField& place : file["missions"].Items())
        Missions.emplace_back(GUIMissionIcon::Build(*IranMap, static_cast<int>(Missions.size()), place.As<Vec2>()));

    // The vertical insets of the inner group, 44 + 32 = 76 and -76, cancel out: the box keeps its
    // 44 units but stands 76 away from the marker's own place, which leaves a gap of 32.
    FrontLine = kit::Group(*IranMap, "FrontLine", Anchors::Around(spot::kCenter, kFrontLineArrow));
    Widget& bobbing =
        kit::Group(*FrontLine, "Arrow", Anchors::Fill(0, kFrontLineArrow.y + 32, 0, -kFrontLineArrow.y - 32));
    // The animation sits on the inner group because MarkFrontLine writes the position of the outer
    // one.
    bobbing.Owner().Add<GUIArrowAnimation>();
    SetTurn(kit::Picture(bobbing, "Picture", {}, "select arrow"), -90);
}

void WidgetAttack::BuildSearchPanel() {
    Widget& left = kit::LeftContainer(*this, kPanelWidth + kMargin);
    Sprite& campaign =
        kit::Panel(left, "Campaign", Anchors::At(spot::kTopRight, {kPanelWidth, 56}, {0, -theme::kTopBar}));
    kit::Text(campaign, "Caption", Anchors::Fill(20, 8, 132, 8), {Type::Value, Align::Start}, "Campaign");
    lblCampaignStars =
        kit::AmountText(campaign, "lblCampaignStars", Anchors::Fill(140, 12, 18, 12), {Type::Value, Align::End}, "star")
            .Value;
    kit::InReadingOrder(campaign);

    Sprite& panel = kit::Panel(left, "Raid", Anchors::At(spot::kBottomRight, {kPanelWidth, 268}, {0, kMargin}));
    Stack rows(Stack::From::Top, 20, 6);
    kit::Text(panel, "Title", rows.Next(34), {Type::Heading}, "Raid a rival");
    kit::Paragraph(panel, "Content", rows.Next(66), {Type::Caption, Align::Start, Tone::Quiet},
                   "Strike another commander's base for loot and trophies.");
    Widget& cost = kit::Group(panel, "Cost", rows.Next(30));
    kit::Text(cost, "Caption", Column(0, 2), {Type::Body, Align::Start}, "Cost");
    lblAttackCost = kit::AmountText(cost, "lblAttackCost", Column(1, 2), {Type::Value, Align::End}, "money");
    kit::InReadingOrder(cost);
    Button& search =
        kit::TextButton(panel, "btnSearch", Anchors::BottomBand(72, 20, 20), ButtonKind::Main, "SEARCH", "icon:radar");
    search.Clicked.Connect(*this, &WidgetAttack::btnSearch_Clicked);
    GUIButtonShine::Build(search);
    txtAttackWhome = kit::Field(left, "txtAttackWhome", Anchors::At(spot::kBottomRight, {kPanelWidth, 56}, {0, 296}));
}

void WidgetAttack::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    GUIManager::UpdateGUITrophy(true);
    GUIManager::UpdateGUIXP(true);
    PlayMenuMusic(GameManager::Me->MenuMusicClip);
    // The field is merely hidden here. btnSearch_Clicked asks for the debug mode again before it
    // uses the text.
    SetShown(*txtAttackWhome, GameManager::Me->DebugMode != DebugMODE::NoDebug);
    for (int i = 0; i < std::ssize(regionNames_); ++i) regionNames_[i]->Text = CommonDB::Regions[i].LevelName;
    ShowCampaign();
}

// Adds up the stars and finds the front line in one pass. The icons come in rising mission number,
// so the last unlocked one wins: with 0, 1 and 2 open the front line is 2. With none open it stays
// 0, so there must be at least one icon, or at() throws.
void WidgetAttack::ShowCampaign() {
    int stars = 0, offered = 0, frontLine = 0;
    GUIMissionIcon* selected = nullptr;
    for (const auto& icon : Missions) {
        const bool exists = CommonDB::SinglePlayerMissions.Has(icon->MissionNo);
        SetShown(*icon, exists);
        // A place on the map without a mission in the table is hidden and adds nothing to the
        // stars on offer.
        if (!exists) continue;
        icon->UpdateGUIInfo();
        stars += Funcs::SPStars(GameManager::Client, icon->MissionNo);
        // Each mission offers three stars, so 12 existing missions with 20 stars won read "20 /
        // 36".
        offered += 3;
        if (Funcs::SPIsUnlocked(GameManager::Client, icon->MissionNo)) frontLine = icon->MissionNo;
        if (icon->IsSelected()) selected = icon.Get();
    }
    lblCampaignStars->Text = Format("{0} / {1}", stars, offered);
    MarkFrontLine(*Missions.at(frontLine));
    // The map opens on the front line, and from then on stays where the player left it, with the chosen mission's
    // panel open again.
    if (std::exchange(shownBefore_, true)) {
        if (selected) selected->SetSelected(true);
    } else {
        BringIntoView(*Missions.at(frontLine));
    }
}

void WidgetAttack::MarkFrontLine(const GUIMissionIcon& icon) {
    SetShown(*FrontLine, Funcs::SPPercents(GameManager::Client, icon.MissionNo) < 100);
    // The icon and the marker both hang on the map and are placed from its centre, so the position
    // of one serves as the shift of the other.
    SetShift(*FrontLine, Vec2(icon.Owner().LocalPosition()));
}

void WidgetAttack::BringIntoView(const GUIMissionIcon& icon) {
    // The difference between the wanted and the present place of the icon, in screen pixels, is
    // exactly the pan that brings it there. The wanted place is 45% across the container and
    // halfway up.
    MoveIranMap(BackContainer->SpotToScreen({0.45f, 0.5f}) - icon.Owner().Get<Widget>()->SpotToScreen(spot::kCenter));
}

void WidgetAttack::UpdateGUIInfo() {
    lblAttackCost->SetPrice(Currency::Money, Funcs::AttackCost(GameManager::Client));
}

void WidgetAttack::Update() {
    MenuWidget::Update();
    // The base class is updated even while the section is closed, but the fade is not:
    // WidgetAttackSearch fades the same music the other way, and the two must not pull against
    // each other.
    if (!IsOpen()) return;
    FadeMenuMusic(true, Time().Delta);
    // The window may have changed its shape.
    MoveIranMap({0, 0});
}

void WidgetAttack::MoveIranMap(Vec2 delta) {
    Pan(*IranMap, *BackContainer, delta, kMapOverhang);
}

void WidgetAttack::User_Taped(Vec2 screenPos) {
    // A spot is a fraction of the map, so this gives UI units from its centre, as the icons have
    // them. On a map 1000 wide, a tap at 0.75 gives (0.75 - 0.5) * 1000 = 250.
    const Vec2 onMap = (IranMap->ScreenToSpot(screenPos) - spot::kCenter) * IranMap->Size();
    // All are cleared before one is set, so a tap leaves at most one mission selected, and a tap
    // on open sea leaves none.
    for (const auto& icon : Missions) icon->SetSelected(false);
    for (const auto& icon : Missions) {
        const Vec2 miss = Vec2(icon->Owner().LocalPosition()) - onMap;
        // Squares are compared, which saves the root: the limit is 2704, so a miss by (30, 40)
        // gives 2500 and counts, while (40, 40) gives 3200 and does not. Hidden icons cannot be
        // hit. Where two are in reach, the lower mission number wins.
        if (!icon->Owner().IsActiveSelf() || glm::dot(miss, miss) >= MinDistToMissionIcon) continue;
        icon->SetSelected(true);
        System<Audio>().Play(MissionSound, GameManager::Me->GUIVolume);
        return;
    }
    GUIManager::GoToSubSection(SUBSECTION::None);
}

bool WidgetAttack::CheckSearch(const std::string& afterRefill) {
    // Money comes first and ends the check, so a player who lacks both money and energy gets one
    // offer at a time.
    if (!spending::CheckBalance(Currency::Money, Funcs::AttackCost(GameManager::Client))) return false;
    if (Funcs::EnergyCurrentAmount(GameManager::Client, GameManager::CurrentTimeRough()) > 0) return true;
    GUIManager::ShowPopup(POPUP::FillEnergy, afterRefill);
    return false;
}

void WidgetAttack::btnSearch_Clicked() {
    // Needs both the debug mode and a typed id. The preview opens from the callback, as
    // GameManager::Opponent is filled by the answer.
    if (GameManager::Me->DebugMode != DebugMODE::NoDebug && !txtAttackWhome->Value().empty())
        PacketManager::MissionAttackSpecificOpp(txtAttackWhome->Value(), GameManager::Opponent,
                                                [](const auto&) { GUIManager::GoToSection(SECTION::OppBase); });
    else if (CheckSearch("Search"))
        GUIManager::GoToSection(SECTION::AttackSearch);
}

void WidgetAttack::btnSearchTutorial_Clicked() {
    GUIManager::GoToSection(SECTION::AttackSearch);
}

} // namespace redoubt
