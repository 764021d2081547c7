#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace redoubt {

/// A dialog of the device, over the game.
struct DeviceDialog {
    struct Choice {
        std::string Text;
        std::function<void()> Action; ///< May be empty.
        bool Closes = true;
    };

    std::string Title;
    std::string Content;
    std::vector<Choice> Choices; ///< The main one first.
};

/// The device's dialogs. The newest covers the older ones.
class DeviceDialogs {
public:
    /// One that is open already is not opened twice.
    void Open(DeviceDialog dialog);
    /// Null when none is open.
    const DeviceDialog* Top() const { return open_.empty() ? nullptr : &open_.back(); }
    /// Presses a button of the top dialog, if it has that one.
    void Choose(size_t index);

private:
    std::vector<DeviceDialog> open_;
};

/// The device's toasts. Debug lines come in bursts, so several show at once and the oldest gives way.
class DeviceToasts {
public:
    static constexpr size_t kMostShown = 3;
    static constexpr float kShortSeconds = 2;
    static constexpr float kLongSeconds = 3.5f;

    struct Toast {
        std::string Text;
        float SecondsLeft;
    };

    void Show(std::string text, float seconds);
    void Update(float realDelta);
    /// The newest first.
    const std::deque<Toast>& Shown() const { return shown_; }

private:
    std::deque<Toast> shown_;
};

} // namespace redoubt
