#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The engine log: one line a message, to standard error unless a Listener stands. Safe from any thread.
namespace redoubt::Log {

enum class Severity {
    Info,
    Warning,
    /// Something outside went wrong (a file, the network) and the game copes.
    Error,
    /// The program or its content is wrong: an escaped exception, a missing sprite. Fails a test or a playtest.
    Fault,
};

void Write(Severity severity, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Fault(std::string_view message);

/// Writes the line to standard error, whoever listens.
void Print(Severity severity, std::string_view message);

/// Takes every line for as long as it stands; the newest listener hides the older ones.
class Listener {
public:
    using Handler = std::function<void(Severity, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler_;
};

void ReportException(std::string_view where, const std::exception& exception);

/// Runs a callback. An exception that leaves it is logged as a fault and goes no further.
template <class Callback>
void Guard(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        ReportException(where, exception);
    }
}

} // namespace redoubt::Log
