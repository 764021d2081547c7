#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Files.h"

namespace redoubt {

struct Clock;

/// What would have been sent to the outside services, one JSON object a line. A full file replaces the one previous
/// copy, so the two never take more than twice the limit.
class Journal {
public:
    static constexpr const char* kFileName = "outbox.jsonl";
    static constexpr std::uintmax_t kMostBytes = 256 * 1024;

    /// With an empty folder it writes nothing.
    Journal(const Path& folder, const Clock& time);

    /// Throws FileError.
    void Append(std::string_view kind, const nlohmann::ordered_json& body);

private:
    Path file_;
    const Clock& time_;
    std::mutex mutex_;
};

} // namespace redoubt
