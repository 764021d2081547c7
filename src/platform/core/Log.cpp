/*
 * Write passes a message to the newest Listener, or to Print when none stands. A Listener keeps
 * the address of its own handler in a shared list while it lives, and one mutex guards both that
 * list and the handler's call, so handlers never run on two threads at once.
 */
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace redoubt::Log {
namespace {

// Recursive because a handler runs under this lock and may log again; that line comes back to the
// same handler.
std::recursive_mutex mutex;
std::vector<const Listener::Handler*> handlers;

} // namespace

void Write(Severity severity, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (handlers.empty())
        Print(severity, message);
    else
        (*handlers.back())(severity, message);
}

void Info(std::string_view message) {
    Write(Severity::Info, message);
}

void Warning(std::string_view message) {
    Write(Severity::Warning, message);
}

void Error(std::string_view message) {
    Write(Severity::Error, message);
}

void Fault(std::string_view message) {
    Write(Severity::Fault, message);
}

void Print(Severity severity, std::string_view message) {
    constexpr std::array kNames{"info", "warning", "error", "fault"};
    std::fputs(fmt::format("{}: {}\n", kNames[static_cast<int>(severity)], message).c_str(), stderr);
}

Listener::Listener(Handler handler) : handler_(std::move(handler)) {
    const std::scoped_lock lock(mutex);
    handlers.push_back(&handler_);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    // Erases by address, so listeners may end in any order.
    std::erase(handlers, &handler_);
}

void ReportException(std::string_view where, const std::exception& exception) {
    Fault(fmt::format("exception in {}: {}", where, exception.what()));
}

} // namespace redoubt::Log
