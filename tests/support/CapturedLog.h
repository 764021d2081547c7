#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace redoubt {

/// Collects the log while it stands. Faults no longer fail the test meanwhile.
class CapturedLog {
public:
    std::vector<std::string> Lines;
    /// How many of the lines are faults.
    int Faults = 0;

    /// How many lines hold `text`.
    int Count(std::string_view text) const {
        return std::ranges::count_if(Lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

private:
    Log::Listener listener_{[this](Log::Severity severity, std::string_view line) {
        Lines.emplace_back(line);
        Faults += severity == Log::Severity::Fault;
    }};
};

} // namespace redoubt
