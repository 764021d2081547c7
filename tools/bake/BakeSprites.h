#pragma once

#include "platform/core/Files.h"

namespace redoubt {

/// Draws each picture of content/pictures.json whose name starts with `prefix` into `folder`, on a transparent ground,
/// and returns how many that was.
int BakeSprites(const Path& folder, std::string_view prefix = {});

} // namespace redoubt
