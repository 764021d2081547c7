#include <fmt/core.h>

#include "foundation/record/GameClient.h"
#include "platform/core/Crypto.h"
#include "platform/core/Parse.h"
#include "server/api/Api.h"
#include "server/api/Refusal.h"
#include "server/api/RequestBody.h"
#include "server/api/RestorePassword.h"

namespace redoubt {
namespace {

constexpr std::size_t kIdBytes = 12;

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

/// The batch of queued changes that the game has applied, from the full update that holds them.
std::optional<std::int64_t> AppliedBatch(const ApiRequest& request) {
    const std::string_view text = request.Header("later-applied");
    if (text.empty()) return std::nullopt;
    const auto batch = TryParseInt64(text);
    if (!batch || *batch < 0) throw Refusal("Later-Applied is not a batch number");
    return batch;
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
    player.PasswordHash = HashPassword(password, store_.Key());

    std::string userName;
    ApiReply reply = Transact(call, [&](Tables& tables) {
        // Here, so that a registration sent again is answered however many have come since.
        if (!registrations_.Take(call.Request.ClientAddress, call.Now))
            throw Refusal("too many new accounts from this address; try again later", HttpStatus::TooManyRequests);
        player.Update(record, tables.OpenWeek());
        tables.Add(player);

        userName = UserNamePrefix(player.Number) + password;
        RecordMap reply;
        reply.Set("client_id", player.Id);
        reply.Set("client_un", userName);
        reply.Set("client_no", std::int64_t{player.Number});
        return JsonReply(reply.ToJson());
    });
    // The game's next request needs no slow check. A registration sent again made no account here.
    if (!userName.empty()) verified_.Add({player.Id, userName});
    return reply;
}

ApiReply Api::Update(const Call& call) {
    RecordMap values = ReadRecordBody(call.Request.Body);
    for (const std::string_view key : GameClient::dontSaveImplicitly) values.Remove(key);
    const auto applied = AppliedBatch(call.Request);
    auto parsed = AnsweredBefore(call) ? std::nullopt : store_.ReadRecord(call.Arguments[0]);

    return Transact(call, [&](Tables& tables) -> ApiReply {
        tables.Foresee(std::move(parsed));
        auto player = tables.PlayerById(call.Arguments[0]);
        if (!player) return {kNone};
        if (applied) tables.DropLater(*player, *applied);
        player->Update(values, tables.OpenWeek());
        tables.Save(*player);
        return {kOk};
    });
}

ApiReply Api::Load(const Call& call) {
    auto parsed = store_.ReadRecord(call.Arguments[0]);
    return Transact(call, [&](Tables& tables) -> ApiReply {
        tables.Foresee(std::move(parsed));
        const auto player = tables.PlayerById(call.Arguments[0]);
        if (!player) return {kNone};
        if (player->Locked) return {kLocked};
        // A game that recovers its own record fetches the queued changes afterwards, and must not get them twice.
        const bool own = call.Request.Query.contains("own");
        RecordMap reply = own ? player->Record : player->CurrentRecord();
        // Who raided a player is the player's own business, and a raider's game builds its entry without them.
        if (!own) reply.Remove("defence_logs");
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
    auto parsed = store_.ReadRecord(number);
    store_.Transact([&](Tables& tables) {
        tables.Foresee(std::move(parsed));
        auto player = tables.PlayerByNumber(number);
        if (!player) return;
        CountGuess(*player, call.Now);
        tables.Save(*player);
        passwordHash = player->PasswordHash;
    });
    if (passwordHash.empty() || !PasswordMatches(userName.substr(prefix.size()), passwordHash, store_.Key()))
        return {kNone};

    std::string id;
    parsed = store_.ReadRecord(number);
    ApiReply reply = Transact(call, [&](Tables& tables) {
        tables.Foresee(std::move(parsed));
        Player player = tables.PlayerByNumber(number).value();
        player.Guesses = 0;
        player.LaterHandedOut = 0; // This game has been handed nothing yet.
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
    auto parsed = store_.ReadRecord(call.Arguments[0]);
    return Transact(call, [&](Tables& tables) -> ApiReply {
        tables.Foresee(std::move(parsed));
        auto player = tables.PlayerById(call.Arguments[0]);
        if (!player) return {kNone};
        if (player->Locked) return {kLocked};

        // What is handed out stays queued until the full update that holds it names its batch.
        const std::optional<std::string> due = ToJson(player->Due());
        player->LaterHandedOut = player->LaterBatch;
        // Nothing left to apply, such as the loss of money that the player spent before: nothing to wait for.
        if (!due) tables.DropLater(*player, player->LaterBatch);
        player->LaterHandedOut = player->LaterBatch;
        tables.Save(*player);

        ApiReply reply = due ? JsonReply(*due) : ApiReply{kNone};
        reply.Headers["Later-Batch"] = std::to_string(player->LaterBatch);
        return reply;
    });
}

ApiReply Api::Invite(const Call& call) {
    RequireJsonObject(call.Request.Body);
    const int number = call.IntArgument(0);
    const bool again = AnsweredBefore(call);
    auto inviterRecord = again ? std::nullopt : store_.ReadRecord(number);
    auto redeemerRecord = again ? std::nullopt : store_.ReadRecord(call.Asker);

    return Transact(call, [&](Tables& tables) -> ApiReply {
        tables.Foresee(std::move(inviterRecord));
        tables.Foresee(std::move(redeemerRecord));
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
