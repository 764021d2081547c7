#include "screens/home/WidgetExit.h"

#include "platform/scene/World.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetExit::BuildLayout() {
    Widget& body = kit::Popup(*this, {580, 300}, "Leave Redoubt?").Body;
    kit::Paragraph(body, "lblContent", Anchors::Fill(0, 88, 0, 0), {Type::Body, Align::Center},
                   "Your defenders will hold the base while you are away.");
    Widget& buttons = kit::Group(body, "Buttons", Anchors::BottomBand(72));
    kit::TextButton(buttons, "btnCancel", Column(0, 2), ButtonKind::Plain, "Stay")
        .Clicked.Connect(*this, &MenuWidget::Hide);
    kit::TextButton(buttons, "btnExit", Column(1, 2), ButtonKind::Main, "LEAVE")
        .Clicked.Connect(*this, &WidgetExit::btnExit_Clicked);
}

void WidgetExit::btnExit_Clicked() {
    GetWorld().Quit();
}

} // namespace redoubt
