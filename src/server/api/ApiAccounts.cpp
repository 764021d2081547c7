#include <fmt/core.h>

#include "foundation/record/GameClient.h"
#include "platform/core/Crypto.h"
#include "server/api/Api.h"
#include "server/api/Refusal.h"
#include "server/api/RequestBody.h"
#include "server/api/RestorePassword.h"

namespace redoubt {
namespace {

constexpr std::size_t kIdBytes = 12;

/// The game sends an unanswered request again after 10 s, and gives up on each after 20 s.
constexpr std::int64_t kResendWindow = 30;

/// A user name is this and the restore password.
std::string UserNamePrefix(int number) {
    return GameClient::ClientNoToInvID(number) + '-';
}

/// Counted before the password is checked, so that guesses sent side by side are limited too.
void CountGuess(Player& player, std::int64_t now) {
    NoteGuess(player, now);
    if (player.Guesses > GuessLimit::kMaxGuesses)
        throw Refusal("too many wrong passwords; try again later", HttpStatus::TooManyRequests);
}

/// Nothing when the queue holds no change.
std::optional<std::string> ToJson(const LaterQueue& queue) {
    RecordMap additions;
    for (const Counter counter : kCounters) {
        if (queue[counter] != 0) additions.Set(KeyOf(counter), fmt::format("int${}", queue[counter]));
    }
    if (additions.size() == 0 && queue.SupportAnswer.empty()) return std::nullopt;

    RecordMap reply;
    reply.Set("later_set", std::string());
    reply.Set("later_add", additions.size() == 0 ? std::string() : additions.ToJson());
    reply.Set("later_support", queue.SupportAnswer);
    return reply.ToJson();
}

} // namespace

ApiReply Api::Register(const Call& call) {
    const RecordMap record = ReadRecordBody(call.Request.Body);
    const std::string password = NewRestorePassword();
    Player player;
    player.Id = crypto::ToHex(crypto::RandomBytes(kIdBytes));
    player.PasswordHash = HashPassword(password);

    std::string userName;
    ApiReply reply = Transact(call, [&](Tables& tables) {
        player.Update(record, tables.OpenWeek());
        tables.Add(player);

        userName = UserNamePrefix(player.Number) + password;
        RecordMap reply;
        reply.Set("client_id", player.Id);
        reply.Set("client_un", userName);
        reply.Set("client_no", std::int64_t{player.Number});
        return JsonReply(reply.ToJson());
    });
    verified_.Add({player.Id, userName}); // The game's next request needs no slow check.
    return reply;
}

ApiReply Api::Update(const Call& call) {
    RecordMap values = ReadRecordBody(call.Request.Body);
    for (const std::string_view key : GameClient::dontSaveImplicitly) values.Remove(key);

    return Transact(call, [&](Tables& tables) -> ApiReply {
        auto player = tables.PlayerById(call.Arguments[0]);
        if (!player) return {kNone};
        player->Update(values, tables.OpenWeek());
        tables.Save(*player);
        return {kOk};
    });
}

ApiReply Api::Load(const Call& call) {
    return Transact(call, [&](Tables& tables) -> ApiReply {
        const auto player = tables.PlayerById(call.Arguments[0]);
        if (!player) return {kNone};
        if (player->Locked) return {kLocked};
        // A game that recovers its own record fetches the queued changes afterwards, and must not get them twice.
        RecordMap reply = call.Request.Query.contains("own") ? player->Record : player->CurrentRecord();
        reply.Set("_id", player->Id);
        return JsonReply(reply.ToJson());
    });
}

ApiReply Api::Restore(const Call& call) {
    const int number = call.IntArgument(0);
    const std::string_view userName = call.Arguments[1];
    const std::string prefix = UserNamePrefix(number);
    if (!userName.starts_with(prefix)) return {kNone};

    std::string passwordHash;
    store_.Transact([&](Tables& tables) {
        auto player = tables.PlayerByNumber(number);
        if (!player) return;
        CountGuess(*player, call.Now);
        tables.Save(*player);
        passwordHash = player->PasswordHash;
    });
    if (passwordHash.empty() || !PasswordMatches(userName.substr(prefix.size()), passwordHash)) return {kNone};

    std::string id;
    ApiReply reply = Transact(call, [&](Tables& tables) {
        Player player = tables.PlayerByNumber(number).value();
        player.Guesses = 0;
        player.LastLaterReply.clear();
        tables.Save(player);

        // Without the queued changes: the restored game fetches them like any other.
        id = player.Id;
        RecordMap reply = player.Record;
        reply.Set("_id", player.Id);
        reply.Set("client_un", std::string(userName));
        reply.Set("client_no", std::int64_t{number});
        return JsonReply(reply.ToJson());
    });
    verified_.Add({id, std::string(userName)});
    return reply;
}

ApiReply Api::Later(const Call& call) {
    return Transact(call, [&](Tables& tables) -> ApiReply {
        auto player = tables.PlayerById(call.Arguments[0]);
        if (!player) return {kNone};
        if (player->Locked) return {kLocked};

        // The game heeds only one of the replies to a request that it sent twice, so both must say the same.
        const bool sentAgain = !player->LastLaterReply.empty() && call.Now - player->LastLaterTime <= kResendWindow;
        if (!sentAgain) {
            player->LastLaterReply = ToJson(player->TakeLaterQueue()).value_or(kNone);
            player->LastLaterTime = call.Now;
            tables.Save(*player);
        }
        return player->LastLaterReply == kNone ? ApiReply{kNone} : JsonReply(player->LastLaterReply);
    });
}

ApiReply Api::Invite(const Call& call) {
    RequireJsonObject(call.Request.Body);
    const int number = call.IntArgument(0);

    return Transact(call, [&](Tables& tables) -> ApiReply {
        auto inviter = tables.PlayerByNumber(number);
        if (!inviter) return {kNone};
        if (inviter->Id == call.Asker) throw Refusal("this is the player's own invite code", HttpStatus::Forbidden);
        auto redeemer = tables.PlayerById(call.Asker);
        if (!redeemer) return {kNone};
        if (redeemer->RedeemedInvitation)
            throw Refusal("the player has redeemed an invite code already", HttpStatus::Forbidden);
        redeemer->RedeemedInvitation = true;
        tables.Save(*redeemer);

        if (inviter->InvitationsPaid < content_.MaxInviteCount) {
            ++inviter->InvitationsPaid;
            inviter->QueueChange(Counter::Gold, content_.InviteGold); // Never the amount in the path.
            inviter->QueueChange(Counter::Invitations, 1);
            tables.Save(*inviter);
        }
        return {kOk};
    });
}

} // namespace redoubt
