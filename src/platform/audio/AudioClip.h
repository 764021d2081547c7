#pragma once

#include <string>

namespace redoubt {

/// Names a sound of `content/baked/sounds`, such as `AudioClip{"ui_click"}`. The default is no sound.
/// A sound with several takes ("pain-1.ogg", "pain-2.ogg", ...) has one name ("pain") and plays them in turn.
struct AudioClip {
    std::string Name;

    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

} // namespace redoubt
