/*
 * Builds the striker's panel from top to bottom: a header, three track tiles and a footer. Widgets
 * that stand in for each other are given the same place here, and the refresh methods later choose
 * which of them is visible. The layout leaves names, levels and prices to those methods, and only
 * fixed captions are written now.
 */
#include "battle/hangar/SouleCamera.h"
#include "screens/armoury/squad/WidgetStrikerBotEquipts.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

constexpr float kTileHeight = 88;

} // namespace

void WidgetStrikerBotEquipts::BuildLayout() {
    // The footer counts down the time left in a wait, so it has to be redrawn each second.
    RefreshesEachSecond = true;
    Sprite& panel = kit::SidePanel(*this, SouleCamera::kPanelWidth);
    Stack rows(Stack::From::Top, theme::kMargin, 8);
    Widget& header = kit::Group(panel, "Header", rows.Next(52));
    lblBotName = kit::Text(header, "lblBotName", Anchors::Fill(0, 0, 64, 0), {Type::Heading});
    kit::IconButton(header, "btnShowBotInfo", Anchors::RightBand(52), ButtonKind::Plain, "icon:bar_chart")
        .Clicked.Connect(*this, &WidgetStrikerBotEquipts::btnShowBotInfo_Clicked);
    kit::InReadingOrder(header);
    BuildTracks(panel, rows);
    // The stack hands out space in the order of the calls, so the footer comes last to receive
    // what the tracks leave.
    BuildFooter(kit::Group(panel, "Footer", rows.Rest()));
}

void WidgetStrikerBotEquipts::BuildTracks(Widget& panel, Stack& rows) {
    // Kept in a variable because the recruit button and the lock panel reuse these edges below.
    const Anchors first = rows.Next(kTileHeight);
    // The elements of a braced list are evaluated from left to right, which puts the weapon's row
    // above the armour's. ShowTracks finds a tile by its BotUpgradeID, so this order has to match
    // that enumeration.
    tracks_ = {BuildTrack(panel, "Rank", first, "Rank"), BuildTrack(panel, "Weapon", rows.Next(kTileHeight), "Weapon"),
               BuildTrack(panel, "Kevlar", rows.Next(kTileHeight), "Armour")};
    tracks_[0].Tile->Clicked.Connect(*this, &WidgetStrikerBotEquipts::btnUpgradeRank_Clicked);
    tracks_[1].Tile->Clicked.Connect(*this, &WidgetStrikerBotEquipts::btnUpgradeWeapon_Clicked);
    tracks_[2].Tile->Clicked.Connect(*this, &WidgetStrikerBotEquipts::btnUpgradeKevlar_Clicked);
    // Gets no place of its own here: ShowTracks gives it the edges of the tile that is being
    // upgraded.
    upgradeEffect = GUIUpgradeBotEffect::Build(panel, "upgradeEffect");

    // These two take the rank's place until the striker is recruited.
    btnBuy = kit::TextButton(panel, "btnBuy", first, ButtonKind::Main, "RECRUIT", "icon:person_add");
    // Recruiting is the step from rank 0 to rank 1, so it uses the rank's handler.
    btnBuy->Clicked.Connect(*this, &WidgetStrikerBotEquipts::btnUpgradeRank_Clicked);
    ObjLock = kit::Panel(panel, "ObjLock", first, Surface::Inset);
    kit::Picture(*ObjLock, "Icon", Anchors::At(spot::kLeft, {36, 36}, {16, 0}), "icon:lock", Tone::Enemy);
    lblLockLevel = kit::Text(*ObjLock, "lblLockLevel", Anchors::Fill(64, 8, 12, 8), {Type::Value});
    kit::InReadingOrder(*ObjLock);
}

// The name becomes part of the widgets' names: "Rank" gives btnRank, icnRankBig, icnRankLevel and
// lblRankLevel. The caption is passed separately, which lets the Kevlar tile read "Armour".
WidgetStrikerBotEquipts::TrackTile WidgetStrikerBotEquipts::BuildTrack(Widget& panel, const std::string& name,
                                                                       Anchors edges, std::string_view english) {
    Button& tile = kit::BlankButton(panel, "btn" + name, edges, ButtonKind::Plain);
    Sprite& picture = kit::Picture(tile, "icn" + name + "Big", Anchors::LeftBand(116, 10, 8), "");
    Widget& words = kit::Group(tile, "Words", Anchors::Fill(134, 14, 52, 14));
    kit::Text(words, "Caption", Cell(0, 1, 2, 0), {Type::Value, Align::Start}, english);
    kit::Text(words, "Action", Cell(1, 1, 2, 0), {Type::Caption, Align::Start, Tone::Accent}, "Upgrade");
    Sprite& mark =
        kit::Picture(tile, "icn" + name + "Level", Anchors::At(spot::kRight, {36, 36}, {-12, 0}), "disc", Tone::Ally);
    kit::InReadingOrder(tile);
    // The level's text is built inside the disc, so ShowTracks has only the disc to show or hide.
    return {tile, picture, mark,
            kit::Text(mark, "lbl" + name + "Level", {}, {Type::Value, Align::Center, Tone::Backdrop})};
}

void WidgetStrikerBotEquipts::BuildFooter(Widget& footer) {
    // The description and the pair of countdown and hurry button share the footer. ShowFooter
    // shows one or the other, depending on whether the striker is waiting.
    description_ = kit::Group(footer, "Description", Anchors::Fill(4, 0, 4, 8));
    Stack lines(Stack::From::Top, 0, 4);
    const TextLook quiet{Type::Caption, Align::Start, Tone::Quiet};
    lblSpecialAbility =
        kit::Text(*description_, "lblSpecialAbility", lines.Next(36), {Type::Value, Align::Start, Tone::Ally});
    lblDescription1 = kit::Text(*description_, "lblDescription1", lines.Next(26), quiet);
    lblDescription2 = kit::Text(*description_, "lblDescription2", lines.Next(26), quiet);

    lblTimeLeft =
        kit::Text(footer, "lblTimeLeft", Anchors::Fill(0, 76, 0, 0), {Type::Value, Align::Center, Tone::Ally});
    btnHurray = kit::BlankButton(footer, "btnHurray", Anchors::BottomBand(72), ButtonKind::Main);
    btnHurray->Clicked.Connect(*this, &WidgetStrikerBotEquipts::btnHurry_Clicked);
    lblUpgradeGoldAmount = kit::Hurry(*btnHurray).Gold;
}

} // namespace redoubt
