/*
 * Builds a popup that asks whether to leave: one button hides it again, the other quits the game
 * through the world.
 */
#include "screens/home/WidgetExit.h"

#include "platform/scene/World.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetExit::BuildLayout() {
    Widget& body = kit::Popup(*this, {580, 300}, "Leave Redoubt?").Body;
    kit::Message(body, "Your defenders will hold the base while you are away.");
    Widget& buttons = kit::Footer(body);
    kit::TextButton(buttons, "btnCancel", Column(0, 2), ButtonKind::Plain, "Stay")
        .Clicked.Connect(*this, &MenuWidget::Hide);
    kit::TextButton(buttons, "btnExit", Column(1, 2), ButtonKind::Main, "LEAVE")
        .Clicked.Connect(*this, &WidgetExit::btnExit_Clicked);
}

// Connected to the LEAVE button; the popup was the question, so nothing more is asked here.
void WidgetExit::btnExit_Clicked() {
    GetWorld().Quit();
}

} // namespace redoubt
