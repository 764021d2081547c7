#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/record/RecordMap.h"
#include "platform/core/Files.h"
#include "server/api/Api.h"

namespace redoubt {

/// Sends a text to the server's request handler, one "METHOD PATH BODY" a line. It has two players, whose
/// ids stand in the text as @A and @B; @N is the first one's number and @U the user name. "WAIT SECONDS" moves the
/// clock.
class RequestTarget {
public:
    static std::vector<std::string> Samples();

    /// Throws when the server fails, or afterwards holds a record that a game would refuse.
    void Run(const std::string& text);

private:
    void StartAfresh();
    ApiReply Send(const std::string& method, const std::string& target, const std::string& body = "");

    int runs_ = 0;
    bool hasWritten_ = false;
    /// The replies to their registrations.
    RecordMap first_, second_;
    std::int64_t now_ = 0;
    std::optional<TemporaryFolder> folder_;
    std::optional<Api> api_;
};

} // namespace redoubt
