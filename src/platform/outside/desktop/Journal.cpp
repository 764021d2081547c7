/*
 * Writes each entry as a timestamped JSON line, moving the file aside first when the line would
 * push it past the limit.
 */
#include "platform/outside/desktop/Journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scene/Clock.h"

namespace redoubt {

Journal::Journal(const Path& folder, const Clock& time)
    : file_(folder.empty() ? Path() : folder / kFileName), time_(time) {}

void Journal::Append(std::string_view kind, const nlohmann::ordered_json& body) {
    if (file_.empty()) return;
    nlohmann::ordered_json entry;
    entry["time"] = static_cast<std::int64_t>(time_.Calendar());
    entry[std::string(kind)] = body;
    // Bytes that are not valid UTF-8 are replaced, since the library's default is to throw and the
    // entry would be lost.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    const std::scoped_lock lock(mutex_);
    // With 262,100 bytes in the file, a 50-byte line would make 262,150, above the limit of
    // 262,144, so the line starts a new file.
    if (FileExists(file_) && std::filesystem::file_size(file_) + line.size() > kMostBytes)
        std::filesystem::rename(file_, Path(file_) += ".old");
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!(out << line << std::flush)) throw FileError(file_, "cannot be appended to");
}

} // namespace redoubt
