/*
 * Reads and replaces whole files through POSIX descriptors, and finds the program, content and
 * data folders. Failed system calls become a `FileError` built from `errno`, so nothing may
 * disturb `errno` before `SystemError` reads it. `WriteFile` fills and flushes a draft, then
 * renames it over the target, so the target is never seen half written.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace redoubt {
namespace {

// Owns a descriptor until the end of its scope. A failed open does not throw, so callers test
// `IsOpen` first.
class Descriptor {
public:
    Descriptor(const Path& file, int flags) : number_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

FileError SystemError(const Path& file, std::string_view action) {
    return {file, fmt::format("cannot {}: {}", action, std::generic_category().message(errno))};
}

// A write may take only part of the bytes, so the loop drops what was taken and goes on; an
// interrupted call is repeated. Success also needs the flush to disk.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Number()) == 0;
}

// Climbs towards the root and tests the root too before giving up: from /opt/game/bin it tries
// /opt/game/bin/content, then /opt/game/content.
Path FindContentFolder() {
    for (Path folder = ProgramFolder();; folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content")) return folder / "content";
        if (folder == folder.root_path()) throw FileError("content", "not found beside or above the program");
    }
}

} // namespace

FileError::FileError(const Path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

// An error while looking counts as absent and does not throw.
bool FileExists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::string ReadFile(const Path& file) {
    const Descriptor source(file, O_RDONLY);
    if (!source.IsOpen()) throw SystemError(file, "read");
    std::string bytes;
    std::array<char, 1 << 16> block;
    // A count of 0 is the end of the file. An interrupted read gives -1, passes both tests below
    // and is tried again.
    while (const ssize_t count = read(source.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) throw SystemError(file, "read");
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored; // A folder that cannot be made shows as a file that cannot be opened.
    std::filesystem::create_directories(folder, ignored);

    // The draft sits beside the target because a rename cannot cross file systems.
    const Path draft = file.string() + ".new";
    const Descriptor target(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!target.IsOpen() || !WriteAll(target, bytes) || rename(draft.c_str(), file.c_str()) != 0) {
        // Removing the draft may change `errno`, so the first cause is kept for the message.
        const int reason = errno;
        unlink(draft.c_str());
        errno = reason;
        throw SystemError(file, "write");
    }
    // The new name survives a power cut only once the folder is on disk too.
    if (const Descriptor listing(folder, O_RDONLY); listing.IsOpen()) fsync(listing.Number());
}

Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Path ContentPath(const Path& relative) {
    // The search runs once, on the first call. If it throws, the next call searches again.
    static const Path folder = FindContentFolder();
    return relative.empty() ? folder : folder / relative;
}

Path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Path(data) / "redoubt";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/redoubt";
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string that then holds
    // the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "redoubt-XXXXXX";
    if (!mkdtemp(pattern.data())) throw SystemError(pattern, "make a folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code is used since an exception leaving a destructor would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace redoubt
