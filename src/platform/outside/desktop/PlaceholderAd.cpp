/*
 * Runs one pretend advertisement on real time while the clock is suspended, and ends it after ten
 * seconds or on a permitted close. The stored callback doubles as the mark that one is playing.
 */
#include "platform/outside/desktop/PlaceholderAd.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Clock.h"

namespace redoubt {

void PlaceholderAd::Play(Source source, std::function<void(bool)> ended) {
    if (IsPlaying()) throw std::runtime_error("another advertisement is playing");
    source_ = std::move(source);
    ended_ = std::move(ended);
    elapsed_ = 0;
    time_.Suspended = true;
}

void PlaceholderAd::Close() {
    if (CanClose()) End(false);
}

void PlaceholderAd::Update() {
    if (!IsPlaying()) return;
    elapsed_ += time_.RealDelta;
    if (elapsed_ >= kLength) End(true);
}

void PlaceholderAd::End(bool watched) {
    time_.Suspended = false;
    // Emptied before the call, so the callback sees nothing playing and may start another
    // advertisement.
    const auto ended = std::exchange(ended_, nullptr);
    Log::Guard("the end of an advertisement", [&] { ended(watched); });
}

} // namespace redoubt
