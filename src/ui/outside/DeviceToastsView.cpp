/*
 * Shows the device's current toasts in a fixed set of rows, made in advance. LateUpdate matches
 * row i with toast i, hides the rows left over, and refreshes the fade, the text and the plate of
 * the others.
 */
#include "ui/outside/DeviceToastsView.h"

#include <algorithm>

#include "foundation/GameDic.h"
#include "platform/outside/desktop/Notices.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr Vec2 kLargestText{800, 48};
constexpr Vec2 kPlateMargin{48, 20};
constexpr float kRowHeight = 72;
constexpr float kFadeSeconds = 0.25f;

} // namespace

void DeviceToastsView::Build(Widget& parent, const DeviceToasts& toasts) {
    auto& view = parent.Owner().Add<DeviceToastsView>(toasts);
    for (size_t i = 0; i < DeviceToasts::kMostShown; ++i) {
        // Row 0 stands just over the bottom bar, and row 2 stands 144 higher.
        const Vec2 lift{0, theme::kBottomBar + theme::kGap + kRowHeight * i};
        Widget& group = kit::Group(parent, "Toast", Anchors::At(spot::kBottom, kLargestText, lift));
        Sprite& plate = kit::Panel(group, "Plate", {}, Surface::Raised);
        plate.Touchable = false;
        view.rows_.push_back({group, plate, kit::Paragraph(group, "lblToast", {}, {Type::Caption, Align::Center})});
    }
    view.LateUpdate();
}

void DeviceToastsView::LateUpdate() {
    const auto& shown = toasts_.Shown();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        SetShown(*row.Group, i < shown.size());
        if (i >= shown.size()) continue;
        // Opaque until the last quarter of a second: with 0.125 s left, the alpha is 0.5.
        row.Group->Alpha = std::min(shown[i].SecondsLeft / kFadeSeconds, 1.0f);
        row.Text->Text = GameDic::st(shown[i].Text);
        // The plate is fitted to the measured text, so the text has to be set first.
        row.Plate->Edges = Anchors::At(spot::kCenter, row.Text->TextSize() + kPlateMargin);
    }
}

} // namespace redoubt
