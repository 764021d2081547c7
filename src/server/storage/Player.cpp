/*
 * Keeps a player's own record apart from the changes that others queue for it, and works out how
 * the two combine. `QueueChange` adds to both `Later` and `NewLater`, while `Current`,
 * `CurrentRecord` and `Due` derive their results from `Record` and `Later` without altering
 * either. Weekly scores take a path of their own: `Update` notes them against a week, and
 * `CountedWeeklyScore` caps them by the allowance.
 */
#include "server/storage/Player.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace redoubt {
namespace {

// The floor is `value` itself when that is already negative: 5 changed by -8 gives 0, but -3
// changed by -2 stays -3.
int AddWithinRange(int value, std::int64_t change) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value + change, std::min(value, 0), std::numeric_limits<int>::max()));
}

} // namespace

std::string_view KeyOf(Counter counter) {
    constexpr std::array<std::string_view, kCounters.size()> kKeys = {"money", "trophy", "gold", "inv_cnt"};
    return kKeys.at(static_cast<std::size_t>(counter));
}

int Player::Int(std::string_view key) const {
    const auto* number = std::get_if<std::int64_t>(Record.Find(key));
    return number ? static_cast<int>(*number) : 0;
}

std::string Player::Text(std::string_view key) const {
    const RecordValue* value = Record.Find(key);
    return value ? ToText(*value) : "";
}

int Player::Current(Counter counter) const {
    return AddWithinRange(Int(KeyOf(counter)), Later[counter]);
}

bool LaterQueue::IsEmpty() const {
    return std::ranges::all_of(Additions, [](std::int64_t addition) { return addition == 0; }) && SupportAnswer.empty();
}

void Player::QueueChange(Counter counter, std::int64_t change) {
    const std::int64_t before = Later[counter];
    // Only what the clamp lets through is queued: with 100 in the record and -30 waiting, a change
    // of -90 makes `Later` -100 and adds -70 to `NewLater`.
    Later[counter] = std::int64_t{AddWithinRange(Current(counter), change)} - Int(KeyOf(counter));
    NewLater[counter] += Later[counter] - before;
}

void Player::QueueSupportAnswer(std::string_view text) {
    for (std::string* answer : {&Later.SupportAnswer, &NewLater.SupportAnswer}) {
        if (!answer->empty()) *answer += '\n';
        *answer += text;
    }
}

RecordMap Player::CurrentRecord() const {
    RecordMap record = Record;
    for (const Counter counter : kCounters) {
        // A counter without queued changes is left alone, so a key absent from the record stays
        // absent.
        if (Later[counter] != 0) record.Set(KeyOf(counter), std::int64_t{Current(counter)});
    }
    return record;
}

LaterQueue Player::Due() const {
    // The player may have spent the money since it was looted.
    LaterQueue due;
    for (const Counter counter : kCounters) due[counter] = Current(counter) - Int(KeyOf(counter));
    due.SupportAnswer = Later.SupportAnswer;
    return due;
}

void Player::Update(const RecordMap& values, int week) {
    for (const auto& [key, value] : values) Record.Set(key, value);
    if (values.Contains("weekly_score")) NoteWeeklyScore(Int("weekly_score"), week);
}

int Player::CountedWeeklyScore() const {
    return std::min(WeeklyScore, AllowanceWeek == Week ? WeeklyAllowance : 0);
}

void Player::AllowWeeklyScore(int most, int week) {
    if (AllowanceWeek != week) WeeklyAllowance = 0;
    AllowanceWeek = week;
    WeeklyAllowance = AddWithinRange(WeeklyAllowance, most);
}

void Player::NoteWeeklyScore(int score, int week) {
    // A game goes on sending last week's score until it hears of the new week, and then starts again from zero.
    const bool startedAgain = score < WeeklyScore || WeeklyScore <= 0;
    // With 500 noted for week 7, another 500 sent in week 8 is ignored, while 20 is taken as week
    // 8's.
    if (week != Week && !startedAgain) return;
    Week = week;
    WeeklyScore = score;
}

} // namespace redoubt
