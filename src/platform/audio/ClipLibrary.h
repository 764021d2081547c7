#pragma once

#include <map>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFile.h"

namespace redoubt {

/// Finds the files behind clip names, and remembers them.
class ClipLibrary {
public:
    explicit ClipLibrary(Path folder) : folder_(std::move(folder)) {}

    /// Empty for no clip, and for a missing or damaged one, which is logged as a fault once.
    std::span<const SoundFile> Takes(const AudioClip& clip) { return Find(clip).Takes; }
    /// The take whose turn it is, or null. It lives as long as the library.
    const SoundFile* NextTake(const AudioClip& clip);

private:
    struct Entry {
        std::vector<SoundFile> Takes;
        size_t Played = 0;
    };

    Entry& Find(const AudioClip& clip);
    std::vector<SoundFile> OpenTakes(const std::string& name) const;

    Path folder_;
    std::map<std::string, Entry> clips_;
};

} // namespace redoubt
