/*
 * Builds the settings page in two columns, the toggles in one and the account with its links in
 * the other. Each setting goes through AddSetting and each link through one lambda, so a change to
 * either helper reaches its whole column. The labels and the light are stored in members, because
 * WidgetSetting's SetData and UpdateGUIInfo write to them later.
 */
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "screens/settings/SettingToggles.h"
#include "screens/settings/WidgetSetting.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

using theme::kPadding;

/// The control of row `index` of six, with its caption beside it.
template <class Toggle>
Toggle& AddSetting(Widget& rows, int index, const std::string& name, std::string_view english) {
    // The index runs from 0 to 5 in one column of six rows. A seventh setting needs a larger count
    // here.
    Widget& row = kit::Group(rows, name, Cell(index, 1, 6, 8));
    kit::Text(row, "Caption", {{0, 0}, {0, 0}, {0.38f, -8}, {1, 0}}, {Type::Body}, english);
    // Each pair is a fraction of the row and an offset from it. The control begins at 0.38 of the
    // width and is 56 high, 28 to each side of the middle; the caption stops 8 short of it. In a
    // row 500 wide the caption ends at 182 and the control starts at 190.
    const Anchors control{{0.38f, 0}, {0.5f, -28}, {1, 0}, {0.5f, 28}};
    // The name serves the widgets only: "Graphics" gives "btnGraphics", while the toggle passes
    // the key "Graphic" to its base by itself. The word template is required because the type
    // before it depends on Toggle.
    Toggle& toggle = Toggle::AddButton(row, "btn" + name, control).template Add<Toggle>();
    // Comes last, when the caption and the control are both in the row.
    kit::InReadingOrder(row);
    return toggle;
}

} // namespace

void WidgetSetting::BuildLayout() {
    Widget& page = kit::Page(*this);

    BuildToggles(kit::Panel(page, "Toggles", Column(0, 2)));
    BuildAccount(kit::Panel(page, "Account", Column(1, 2)));
}

void WidgetSetting::BuildToggles(Widget& panel) {
    Widget& rows = kit::Group(panel, "Rows", Anchors::Fill(kPadding));
    AddSetting<GUIOnOffAudio>(rows, 0, "Audio", "Sound");
    AddSetting<GUIOnOffMusic>(rows, 1, "Music", "Music");
    // Automatic fire ignores the fire button, which would puzzle a player with a mouse.
    AddSetting<GUIOnOffAutoTrigger>(rows, 2, "AutoTrigger", "Automatic fire").InitialCond = !System<Input>().IsDesktop;
    AddSetting<GUIThreeStateSensitivity>(rows, 3, "Sensitivity", "Look speed");
    AddSetting<GUIThreeStateGraphics>(rows, 4, "Graphics", "Graphics");
    AddSetting<GUIThreeStateResolution>(rows, 5, "Resolution", "Resolution");
}

void WidgetSetting::BuildAccount(Widget& panel) {
    // The stack deals out space in the order of the calls, so both labels must take theirs before
    // Rest gives the remainder to the links.
    Stack rows(Stack::From::Top, kPadding, 4);
    lblUserID = kit::Text(panel, "lblUserID", rows.Next(48), {Type::Title, Align::Center});
    lblOldUserID = kit::Text(panel, "lblOldUserID", rows.Next(22), {Type::Caption, Align::Center, Tone::Quiet});
    icnGoogleLight = kit::Picture(panel, "icnGoogleLight", Anchors::At(spot::kTopRight, {16, 16}, {-16, -16}), "disc");
    // Hidden and not left out, because UpdateGUIInfo tints the light without testing whether it
    // exists.
    SetShown(*icnGoogleLight, false);

    Widget& grid = kit::Group(panel, "Links", rows.Rest());
    int cell = 0;
    // Places are given in the order of the calls, and the grid of 2 by 4 is filled by the eight
    // links below. Moving a call moves its button, and a ninth link needs a larger grid.
    const auto link = [&](const char* name, const char* english, const char* icon, void (WidgetSetting::*handler)()) {
        Button& button = kit::BlankButton(grid, name, Cell(cell++, 2, 4), ButtonKind::Plain);
        kit::Picture(button, "Icon", Anchors::At(spot::kTop, {36, 36}, {0, -12}), icon, Tone::Accent);
        kit::Text(button, "Caption", Anchors::BottomBand(30, 8, 8), {Type::Tag, Align::Center}, english);
        button.Clicked.Connect(*this, handler);
    };
    link("btnManualRecovery", "Save or restore", "icon:cloud_sync", &WidgetSetting::btnManualRecovery_Clicked);
    link("btnInviteFriend", "Invite a friend", "icon:person_add", &WidgetSetting::btnInviteFriend_Clicked);
    link("btnGiftCode", "Gift code", "icon:redeem", &WidgetSetting::btnGiftCode_Clicked);
    link("btnSupport", "Support", "icon:support_agent", &WidgetSetting::btnSupport_Clicked);
    link("btnRateUs", "Rate the game", "icon:star", &WidgetSetting::btnRateUs_Clicked);
    link("btnTelegramChannel", "Follow us", "icon:forum", &WidgetSetting::btnTelegramChannel_Clicked);
    link("btnOurGames", "Our games", "icon:sports_esports", &WidgetSetting::btnOurGames_Clicked);
    link("btnPrivacyPolicy", "Privacy policy", "icon:privacy_tip", &WidgetSetting::btnPrivacyPolicy_Clicked);
}

} // namespace redoubt
