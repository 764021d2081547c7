#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/record/RecordMap.h"

namespace redoubt {

/// The numbers of a record that others can change.
enum class Counter { Money, Trophy, Gold, Invitations };

inline constexpr std::array kCounters = {Counter::Money, Counter::Trophy, Counter::Gold, Counter::Invitations};

/// The counter's key in the record.
std::string_view KeyOf(Counter counter);

/// What others have done to a player, and the player's game has not fetched yet.
struct LaterQueue {
    std::array<std::int64_t, kCounters.size()> Additions{};
    std::string SupportAnswer;

    std::int64_t& operator[](Counter counter) { return Additions.at(static_cast<std::size_t>(counter)); }
    std::int64_t operator[](Counter counter) const { return Additions.at(static_cast<std::size_t>(counter)); }

    bool IsEmpty() const;
};

/// An account on the server.
///
/// The player's game overwrites the record with every update, so a change from elsewhere is either in `Later` or in
/// `Record`, never in both. It waits in `Later` until the game has fetched it, applied it, and sent the record that
/// holds it.
struct Player {
    int Number = 0;
    std::string Id;
    std::string PasswordHash;
    bool Locked = false;
    RecordMap Record;

    LaterQueue Later;                ///< Every queued change.
    LaterQueue NewLater;             ///< The changes queued since the player was read, which `Tables::Save` stores.
    std::int64_t LaterBatch = 0;     ///< The number of the last queued change; 0 when none is.
    std::int64_t LaterHandedOut = 0; ///< The batch that the last fetch handed out; 0 after a restore.

    int InvitationsPaid = 0;
    bool RedeemedInvitation = false; ///< Whether this player has redeemed somebody's invite code.
    int Guesses = 0;                 ///< Attempts to restore the account since `FirstGuessTime`.
    std::int64_t FirstGuessTime = 0;

    int Week = 0; ///< The competition that `WeeklyScore` belongs to.
    int WeeklyScore = 0;
    int AllowanceWeek = 0;   ///< The competition that `WeeklyAllowance` belongs to.
    int WeeklyAllowance = 0; ///< The most that the raids accepted in that week can have earned.

    /// A value of the record; 0 or "" when it is absent.
    int Int(std::string_view key) const;
    std::string Text(std::string_view key) const;

    /// The counter with its queued changes. They never take it below zero.
    int Current(Counter counter) const;

    /// Queues as much of the change as the counter can take.
    void QueueChange(Counter counter, std::int64_t change);
    /// Added to those that wait, one to a line.
    void QueueSupportAnswer(std::string_view text);

    /// The record as other players see it, with the queued changes.
    RecordMap CurrentRecord() const;

    /// What the player's game must do to its record to match `CurrentRecord`.
    LaterQueue Due() const;

    /// Takes the values that the player's game sent during `week`.
    void Update(const RecordMap& values, int week);

    /// The weekly score as far as the raids that the server accepted allow: what the boards and prizes count.
    int CountedWeeklyScore() const;
    /// One more raid accepted during `week`, which can have earned at most `most`.
    void AllowWeeklyScore(int most, int week);

private:
    void NoteWeeklyScore(int score, int week);
};

} // namespace redoubt
