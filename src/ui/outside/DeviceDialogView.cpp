/*
 * Shows the top entry of the device's dialogs as a box with a title, a text and a row of choices.
 * LateUpdate compares that entry with the text it last showed and rebuilds the box when they
 * differ. A press goes back to the dialogs as the index of the choice.
 */
#include "ui/outside/DeviceDialogView.h"

#include "platform/core/Format.h"
#include "platform/outside/desktop/Notices.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void DeviceDialogView::Build(Widget& parent, DeviceDialogs& dialogs) {
    // Run at once, so that the first box does not wait for the next late update.
    parent.Owner().Add<DeviceDialogView>(dialogs).LateUpdate();
}

void DeviceDialogView::LateUpdate() {
    const DeviceDialog* top = dialogs_.Top();
    if (!top || (box_ && top->Title == title_ && top->Content == content_)) return;
    if (box_) box_->Owner().Destroy();
    title_ = top->Title;
    content_ = top->Content;
    BuildBox(*top);
}

void DeviceDialogView::BuildBox(const DeviceDialog& dialog) {
    box_ = kit::Group(*Owner().Get<Widget>(), "Box");
    const kit::Dialog frame = kit::DialogBox(*box_, {680, 340});
    frame.Title.Text = dialog.Title;

    Stack rows(Stack::From::Bottom);
    Widget& buttons = kit::Group(frame.Body, "Buttons", rows.Next(72));
    kit::Paragraph(frame.Body, "lblContent", rows.Rest(), {Type::Body, Align::Center}).Text = dialog.Content;

    const int count = static_cast<int>(dialog.Choices.size());
    for (int i = 0; i < count; ++i) {
        // The columns run backwards: of two choices, number 0 takes column 1 and number 1 takes
        // column 0.
        const Anchors edges = count == 1 ? Anchors::At(spot::kCenter, {310, 72}) : Column(count - 1 - i, count);
        Button& button = kit::TextButton(buttons, Format("btnChoice{0}", i), edges,
                                         i == 0 ? ButtonKind::Main : ButtonKind::Plain, "");
        button.Owner().GetInChildren<Label>()->Text = dialog.Choices[i].Text;
        button.Clicked.Connect(*this, [this, i] { dialogs_.Choose(i); });
    }

    // Only a dialog with a way to decline can be closed.
    SetShown(frame.Close, count > 1);
    // Closing counts as the last choice, which is index 1 of two.
    frame.Close.Clicked.Connect(*this, [this, count] { dialogs_.Choose(count - 1); });
}

} // namespace redoubt
