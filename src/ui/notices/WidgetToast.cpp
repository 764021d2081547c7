#include "ui/notices/WidgetToast.h"

#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

constexpr Vec2 kLargestText{760, 96};

} // namespace

void WidgetToast::BuildLayout() {
    // The hide is timed from the call too, so its curve holds the text until it has been read.
    ShowCurve = {{0, 0}, {0.12f, 1}};
    HideCurve = {{1.8f, 0}, {2.1f, 1}};

    Widget& middle = kit::Group(kit::CenterContainer(*this), "Middle", Anchors::Around({0.5f, 0.27f}, kLargestText));
    plate_ = kit::Panel(middle, "Plate", {}, Surface::Raised);
    plate_->Touchable = false;
    kit::Panel(*plate_, "Edge", {}, Surface::Selection);
    lblMainText = kit::Paragraph(middle, "lblMainText", {}, {Type::Value, Align::Center});
}

void WidgetToast::Show(float delay, const std::string& serializedData) {
    MenuWidget::Show(delay, serializedData);
    lblMainText->Text = serializedData;
    plate_->Edges = Anchors::At(spot::kCenter, lblMainText->TextSize() + Vec2{64, 32});
    System<Audio>().Play(AudioClip{"ui_notice"});
    Hide();
}

} // namespace redoubt
