#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace redoubt {

using Path = std::filesystem::path;

/// A file could not be read or written, or holds something wrong. The message names the file.
class FileError : public std::runtime_error {
public:
    FileError(const Path& file, std::string_view problem);
};

bool FileExists(const Path& file);
/// The whole file. Throws FileError.
std::string ReadFile(const Path& file);
/// Replaces the file atomically and durably, making its folders. Throws FileError, and the old file is then intact.
void WriteFile(const Path& file, std::string_view bytes);

/// The running program's own folder.
Path ProgramFolder();
/// A file below `content/`, which is looked for in the program's folder and the folders above it.
Path ContentPath(const Path& relative = {});
/// `redoubt` in the user's XDG data home.
Path DefaultDataFolder();

/// A new empty folder that is removed with its contents when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

} // namespace redoubt
