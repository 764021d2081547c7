#pragma once

#include <functional>
#include <string>

namespace redoubt {

struct Clock;

/// Stands in for a full-screen advertisement: it runs for a while, and game time stands still meanwhile.
class PlaceholderAd {
public:
    static constexpr float kLength = 10;
    /// Longer than the pause after which the game stops waiting for a video, or it would go on to the next network.
    static constexpr float kClosableAfter = 6;

    /// What is playing.
    struct Source {
        std::string Network;
        bool Rewarded = true;
    };

    explicit PlaceholderAd(Clock& time) : time_(time) {}

    /// `ended` learns whether it was watched to its end. Throws while another is playing.
    void Play(Source source, std::function<void(bool watched)> ended);
    /// Ends it unwatched, if it may be closed yet.
    void Close();
    /// Once per frame.
    void Update();

    bool IsPlaying() const { return ended_ != nullptr; }
    bool CanClose() const { return IsPlaying() && elapsed_ >= kClosableAfter; }
    const Source& Playing() const { return source_; }
    /// Real seconds.
    float Elapsed() const { return elapsed_; }

private:
    void End(bool watched);

    Clock& time_;
    Source source_;
    std::function<void(bool)> ended_;
    float elapsed_ = 0;
};

} // namespace redoubt
