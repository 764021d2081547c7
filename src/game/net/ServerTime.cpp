/*
 * Converts a date text to seconds by trying three patterns in turn. For each, `ParseAs` lets
 * `strptime` read the date and time, then takes an optional fraction and an optional zone from
 * what is left.
 */
#include "game/net/ServerTime.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <string>

#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

/// Takes ".25" off the front of the text.
double TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return 0;
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789", 1));
    text.remove_prefix(digits.size());
    return TryParseDouble("0" + std::string(digits)).value_or(0);
}

/// Seconds east of UTC.
std::optional<long> ZoneOffset(const std::string& zone) {
    if (zone.empty() || zone == "GMT" || zone == "UTC") return 0;
    std::tm fields{};
    const char* end = strptime(zone.c_str(), "%z", &fields);
    // Anything after the zone refuses the whole date. "+03:30" gives 12600.
    return end && *end == '\0' ? std::optional(fields.tm_gmtoff) : std::nullopt;
}

std::optional<double> ParseAs(const std::string& text, const char* pattern) {
    using namespace std::chrono;
    std::tm fields{};
    const char* end = strptime(text.c_str(), pattern, &fields);
    if (!end) return std::nullopt;

    std::string_view rest = end;
    const double fraction = TakeFraction(rest);
    const std::optional<long> offset = ZoneOffset(Trim(rest));
    // `strptime` accepts day 31 in any month, so `date.ok()` is what refuses 31 February.
    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!offset || !date.ok()) return std::nullopt;

    // The offset is subtracted to reach UTC: 12:30:05 at "+03:30" becomes 09:00:05. `seconds` may
    // go far below zero here, which the duration sum handles.
    const sys_seconds moment =
        sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec - *offset);
    return static_cast<double>(moment.time_since_epoch().count()) + fraction;
}

} // namespace

std::optional<double> ParseServerTime(std::string_view text) {
    // Leaves a year for the running time and for the timers that are set from the clock.
    constexpr double kLatest = std::numeric_limits<int>::max() - 365 * 24 * 3600;
    // A string of its own, since `strptime` needs a terminated text and a view does not promise
    // one.
    const std::string date = Trim(text);
    for (const char* pattern : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%a, %d %b %Y %H:%M:%S"}) {
        const std::optional<double> moment = ParseAs(date, pattern);
        if (moment && *moment >= 0 && *moment <= kLatest) return moment;
    }
    return std::nullopt;
}

} // namespace redoubt
