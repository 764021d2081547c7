#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace redoubt {

/// Runs calls into an outside service. A failure is one error line, `failureText` and its message, and no more.
template <class Calls>
void Guarded(std::string_view failureText, Calls&& calls) {
    try {
        calls();
    } catch (const std::exception& failure) {
        Log::Error(std::string(failureText) + failure.what());
    }
}

} // namespace redoubt
