/*
 * Filters messages by debug level and passes them to the toast and the engine log. `Start` fills
 * one process-wide output and `Stop` clears it; the three logging calls differ only in severity
 * and meet in `Emit`.
 */
#include "foundation/TarnelDebug.h"

#include <optional>

#include "platform/core/Log.h"

namespace redoubt {
namespace {

struct Output {
    DebugMODE DebugMode;
    TarnelDebug::Toast Toast;
};

std::optional<Output> output;

void Emit(Log::Severity severity, const std::string& message, DebugMODE level) {
    // Relies on the enumerators ascending: a `DefaultDebug` message passes in `DefaultDebug` and
    // `ExtendedDebug`, but not in `NoDebug`.
    if (!output || output->DebugMode < level) return;
    if (output->Toast) output->Toast(message);
    Log::Write(severity, message);
}

} // namespace

void TarnelDebug::Start(DebugMODE debugMode, Toast toast) {
    output = Output{debugMode, std::move(toast)};
}

void TarnelDebug::Stop() {
    output.reset();
}

DebugMODE TarnelDebug::Level() {
    return output ? output->DebugMode : DebugMODE::NoDebug;
}

void TarnelDebug::Log(const std::string& message, DebugMODE level) {
    Emit(Log::Severity::Info, message, level);
}

void TarnelDebug::LogWarning(const std::string& message, DebugMODE level) {
    Emit(Log::Severity::Warning, message, level);
}

void TarnelDebug::LogError(const std::string& message, DebugMODE level) {
    Emit(Log::Severity::Error, message, level);
}

} // namespace redoubt
