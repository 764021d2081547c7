#pragma once

#include "platform/core/Files.h"

namespace redoubt {

/// Sole use of a folder for as long as this stands. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws FileError when it cannot, or when another lock holds the folder.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace redoubt
