/*
 * Maps a clip's name to its opened takes on first use, and hands them out in rotation.
 */
#include "platform/audio/ClipLibrary.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace redoubt {

const SoundFile* ClipLibrary::NextTake(const AudioClip& clip) {
    Entry& entry = Find(clip);
    return entry.Takes.empty() ? nullptr : &entry.Takes[entry.Played++ % entry.Takes.size()];
}

ClipLibrary::Entry& ClipLibrary::Find(const AudioClip& clip) {
    const auto [place, isNew] = clips_.try_emplace(clip.Name);
    Entry& entry = place->second;
    // The entry exists before loading starts, so a name that fails keeps an empty list and is not
    // tried again.
    if (isNew && clip) Log::Guard("Loading a sound", [&] { entry.Takes = OpenTakes(clip.Name); });
    return entry;
}

std::vector<SoundFile> ClipLibrary::OpenTakes(const std::string& name) const {
    std::vector<SoundFile> takes;
    // Numbers are tried from 1 until a file is missing, so a gap hides the takes after it.
    const auto nextTake = [&] { return folder_ / fmt::format("{}-{}.ogg", name, takes.size() + 1); };
    while (FileExists(nextTake())) takes.push_back(SoundFile::Open(nextTake()));
    if (takes.empty()) takes.push_back(SoundFile::Open(folder_ / (name + ".ogg")));
    return takes;
}

} // namespace redoubt
