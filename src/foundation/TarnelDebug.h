#pragma once

#include <functional>
#include <string>

namespace redoubt {

enum class DebugMODE { NoDebug, DefaultDebug, ExtendedDebug };

/// The game's levelled log. A message that the debug level reaches goes to the device's toast and then to the engine
/// log. Nothing is emitted, errors included, before `Start` or after `Stop`. Main thread only.
class TarnelDebug {
public:
    using Toast = std::function<void(const std::string&)>;

    /// The game manager calls these as it comes and goes. `toast` may be empty.
    static void Start(DebugMODE debugMode, Toast toast = {});
    static void Stop();
    /// `NoDebug` while it is stopped.
    static DebugMODE Level();

    static void Log(const std::string& message, DebugMODE level = DebugMODE::DefaultDebug);
    static void LogWarning(const std::string& message, DebugMODE level = DebugMODE::DefaultDebug);
    static void LogError(const std::string& message, DebugMODE level = DebugMODE::DefaultDebug);
};

} // namespace redoubt
