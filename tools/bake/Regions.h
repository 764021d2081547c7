#pragma once

#include "platform/core/Files.h"

namespace redoubt {

/// For each level, its picture from above and the points at which a strike may begin. Returns the count of files.
int BakeRegions(const Path& folder, std::string_view prefix);

} // namespace redoubt
