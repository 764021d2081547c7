#pragma once

#include "platform/core/Files.h"

namespace redoubt {

/// Synthesises every clip whose name starts with `prefix` into `folder`, and returns how many files that made.
int BakeSounds(const Path& folder, std::string_view prefix = {});

} // namespace redoubt
