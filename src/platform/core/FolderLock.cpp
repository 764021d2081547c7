#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace redoubt {

FolderLock::FolderLock(const Path& folder) {
    std::error_code ignored; // A folder that cannot be made shows as one that cannot be opened.
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw FileError(folder, "cannot open the folder: " + std::generic_category().message(errno));

    // A file system without locks fails with another error, which is no reason to keep the player out.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw FileError(folder, "another game is already running on this data folder");
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace redoubt
