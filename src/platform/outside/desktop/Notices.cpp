/*
 * Keeps dialogs as a stack whose last entry is on top, and toasts as a queue that drops its oldest
 * when a fourth arrives.
 */
#include "platform/outside/desktop/Notices.h"

#include <algorithm>

namespace redoubt {

void DeviceDialogs::Open(DeviceDialog dialog) {
    const auto same = [&](const DeviceDialog& open) {
        return open.Title == dialog.Title && open.Content == dialog.Content;
    };
    if (std::ranges::none_of(open_, same)) open_.push_back(std::move(dialog));
}

void DeviceDialogs::Choose(size_t index) {
    if (!Top() || index >= Top()->Choices.size()) return;
    // Copied because pop_back destroys the original. Closing comes before the action, or a dialog
    // that the action opens would be the one popped.
    const DeviceDialog::Choice choice = Top()->Choices[index];
    if (choice.Closes) open_.pop_back();
    if (choice.Action) choice.Action();
}

void DeviceToasts::Show(std::string text, float seconds) {
    shown_.push_front({std::move(text), seconds});
    if (shown_.size() > kMostShown) shown_.pop_back();
}

void DeviceToasts::Update(float realDelta) {
    for (Toast& toast : shown_) toast.SecondsLeft -= realDelta;
    std::erase_if(shown_, [](const Toast& toast) { return toast.SecondsLeft <= 0; });
}

} // namespace redoubt
