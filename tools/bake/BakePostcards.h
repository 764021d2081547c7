#pragma once

#include "platform/core/Files.h"

namespace redoubt {

/// Draws each view of content/postcards.json whose name starts with `prefix` into `folder` as a JPEG, and returns how
/// many that was.
int BakePostcards(const Path& folder, std::string_view prefix = {});

} // namespace redoubt
