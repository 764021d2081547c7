/*
 * Shows a store error in a popup, with a button that leads to support. BuildLayout makes the label
 * that SetData fills, so it has to run first.
 */
#include "screens/settings/WidgetGooglePlayProblem.h"

#include "services/AndroidPlugin.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetGooglePlayProblem::BuildLayout() {
    Widget& body = kit::Popup(*this, {620, 320}, "The store reported a problem").Body;
    lblErrorNo = kit::Text(body, "lblErrorNo", Anchors::TopBand(100), {Type::Title, Align::Center, Tone::Enemy});
    kit::MainAction(body, "btnCallSupport", "Support")
        .Clicked.Connect(*this, &WidgetGooglePlayProblem::btnCallSupport_Clicked);
}

void WidgetGooglePlayProblem::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // The data is shown whole and unparsed, so text that is not a number appears as well.
    lblErrorNo->Text = serializedData;
}

void WidgetGooglePlayProblem::btnCallSupport_Clicked() {
    AndroidPlugin::ShowSupport();
}

} // namespace redoubt
