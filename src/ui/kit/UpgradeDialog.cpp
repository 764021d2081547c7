/*
 * Lays out an upgrade popup sized by its number of statistics. Build comes first, as it makes the
 * group that AddStat fills from the top, one row per call.
 */
#include "ui/kit/UpgradeDialog.h"

namespace redoubt {

void UpgradeDialog::Build(MenuWidget& screen, int statCount, std::string_view englishTitle) {
    constexpr float kPicture = 220, kFooter = 72, kFrame = 212;
    // There is one gap fewer than rows: three take 3 * 64 - 12 = 180, for a popup 392 high. Two
    // take 116, and the minimum of 160 makes it 372.
    const float statsHeight = static_cast<float>(statCount) * (StatRow::kHeight + theme::kGap) - theme::kGap;
    const kit::Dialog dialog = kit::Popup(screen, {720, std::max(statsHeight, 160.0f) + kFrame}, englishTitle);
    lblTitle = dialog.Title;

    Widget& content = kit::Group(dialog.Body, "Content", Anchors::Fill(0, kFooter + theme::kPadding, 0, 0));
    Sprite& frame = kit::Panel(content, "Frame", Anchors::LeftBand(kPicture), Surface::Raised);
    icnMain = kit::Picture(frame, "icnMain", Anchors::Fill(theme::kGap), "");
    // Half the height goes to either side of the middle, so the rows are centred beside the
    // picture.
    stats_ =
        kit::Group(content, "Stats", {{0, kPicture + 28}, {0.5f, -statsHeight / 2}, {1, 0}, {0.5f, statsHeight / 2}});

    lblDuration = kit::AmountText(dialog.Body, "lblDuration", Anchors::At(spot::kBottomLeft, {370, kFooter}),
                                  {Type::Value, Align::Left}, "icon:timer", Tone::Quiet)
                      .Value;
    btnUpgradeFinal = kit::BlankButton(dialog.Body, "btnUpgradeFinal", Anchors::At(spot::kBottomRight, {280, kFooter}),
                                       ButtonKind::Main);
    lblUpgrade = kit::Price(*btnUpgradeFinal, "lblUpgrade", Currency::Money);
}

StatRow& UpgradeDialog::AddStat(const std::string& name, std::string_view english) {
    return StatRow::Build(*stats_, name, rows_.Next(StatRow::kHeight), english);
}

} // namespace redoubt
