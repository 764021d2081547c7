/*
 * Opens web pages and fills the clipboard through SDL, or logs the request when there is no
 * display to do it on.
 */
#include "platform/outside/desktop/Desktop.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "platform/core/Log.h"

namespace redoubt {
namespace {

bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null until SDL's video is initialised, and the offscreen and dummy drivers
    // show no window, so all three count as no display.
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

void OpenInBrowser(const std::string& url) {
    if (!HasDisplay()) return Log::Info("No display to open " + url);
    if (SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error("No browser could open " + url);
}

void CopyToClipboard(const std::string& text) {
    if (!HasDisplay()) return Log::Info("No clipboard to take " + text);
    if (SDL_SetClipboardText(text.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

} // namespace

Desktop SystemDesktop() {
    return {OpenInBrowser, CopyToClipboard};
}

} // namespace redoubt
