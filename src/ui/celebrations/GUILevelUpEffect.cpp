/*
 * Fills the celebration frame with the new level and the health that goes with it. Build lays the
 * labels out once, and Show writes their text on each use.
 */
#include "ui/celebrations/GUILevelUpEffect.h"

#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {

GUILevelUpEffect& GUILevelUpEffect::Build(Widget& parent) {
    auto& panel = kit::Group(parent, "Level Up").Owner().Add<GUILevelUpEffect>();
    Widget& lines = panel.BuildFrame("LEVEL UP");
    panel.lblLevel = kit::Text(lines, "lblLevel", Anchors::TopBand(56), {Type::Title, Align::Center});
    kit::Text(lines, "Health", {{0, 0}, {0, 0}, {0.5f, -8}, {0, 44}}, {Type::Body, Align::End, Tone::Quiet}, "Health");
    panel.lblHealth = kit::AmountText(lines, "lblHealth", {{0.5f, 8}, {0, 0}, {1, 0}, {0, 44}},
                                      {Type::Heading, Align::Start}, "icon:favorite", Tone::Enemy)
                          .Value;
    kit::InReadingOrder(lines);
    return panel;
}

void GUILevelUpEffect::Show() {
    Begin();
    // Copied from the main screen's label, which must therefore be up to date before this call.
    // The health below is instead computed from the client's experience.
    lblLevel->Text = GUIManager::Me->lblPlayerLevel->Text;
    lblHealth->Text = Format("{0:N0}", CommonDB::PlayerHealth(CommonDB::XPtoLevel(GameManager::Client.xp)));
}

} // namespace redoubt
