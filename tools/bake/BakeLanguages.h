#pragma once

#include "platform/core/Files.h"

namespace redoubt {

/// Shapes the right-to-left dictionaries, which are written as they are typed, into texts ready to draw. The entries
/// that a file lists as "Unshaped" stay as typed: they leave the game, or are shaped when they are shown.
/// Returns the count of files.
int BakeLanguages(const Path& folder, std::string_view prefix);

} // namespace redoubt
