#pragma once

#include <functional>
#include <string>

namespace redoubt {

/// What the stand-ins ask of the player's desktop. Both throw when they fail.
struct Desktop {
    std::function<void(const std::string& url)> OpenInBrowser;
    std::function<void(const std::string& text)> CopyToClipboard;
};

/// The real one. Without a display it only logs what it was asked.
Desktop SystemDesktop();

} // namespace redoubt
