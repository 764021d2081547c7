#pragma once

#include "platform/core/Files.h"

namespace redoubt {

/// A file below `tests/data/`.
inline Path TestData(const Path& name) {
    return ContentPath().parent_path() / "tests/data" / name;
}

} // namespace redoubt
