#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/ServerOptions.h"
#include "server/api/AddressQuota.h"
#include "server/api/Credentials.h"
#include "server/api/ServerContent.h"
#include "server/http/ApiMessage.h"
#include "server/storage/Store.h"

namespace redoubt {

/// Answers the game's requests, as docs/protocol.md describes them. It knows nothing of sockets.
class Api {
public:
    /// Opens the database. Throws `std::runtime_error`.
    Api(ServerOptions options, ServerContent content);

    /// Any thread may call this. It returns once the request's changes are on disk, and every failure is a reply.
    ApiReply Handle(const ApiRequest& request);

    static constexpr const char* kJson = "application/json";

private:
    /// A request that matched a route.
    struct Call {
        const ApiRequest& Request;
        std::vector<std::string_view> Arguments; ///< The parts of the path that the route leaves open.
        std::int64_t Now = 0;
        std::string Asker = {}; ///< The id of the player whose credential came with it, where the route needs one.

        int IntArgument(std::size_t index) const;
    };

    /// Who may send a request. Only the routes' table in Api.cpp says it of each.
    enum class Who {
        Anyone,       ///< Any credential is ignored.
        Player,       ///< Any player, with its credential: the asker.
        Owner,        ///< Only the player named by the path's first part, or else by the query's "_id".
        OwnerWhenOwn, ///< Anyone; with "own" in the query, as `Owner`.
    };

    enum class Verdict { Right, Wrong, UnknownId };

    static constexpr const char* kOk = "ok";
    static constexpr const char* kNone = "none";
    static constexpr const char* kLocked = "locked";
    static ApiReply JsonReply(std::string json);

    ApiReply Route(const ApiRequest& request);

    // ApiCredentials.cpp
    /// The asker's id, or empty when `who` needs none. Throws a `Refusal` of 401, 403 or 429.
    std::string Authorise(const Call& call, Who who);
    /// Checks the stored hash at most once for each player while the server runs.
    Verdict Verify(const Credential& credential, std::int64_t now);

    /// One transaction, in which the competition of `call`'s week is the open one. A change that comes again with
    /// the same idempotency key gets its first reply, and `work` does not run.
    ApiReply Transact(const Call& call, const std::function<ApiReply(Tables&)>& work);

    /// Whether `call` is a change that came before and was answered, as far as the committed data shows. Such a
    /// request reads no record ahead of its transaction, which only replays the first reply: `Transact` decides.
    bool AnsweredBefore(const Call& call);

    /// On the store's thread only.
    void ForgetOldReplies(Tables& tables, std::int64_t now);

    // Api.cpp
    ApiReply Ping(const Call& call);
    ApiReply File(const Call& call);
    ApiReply Events(const Call& call);

    // ApiAccounts.cpp
    ApiReply Register(const Call& call);
    ApiReply Update(const Call& call);
    ApiReply Load(const Call& call);
    ApiReply Restore(const Call& call);
    ApiReply Later(const Call& call);
    ApiReply Invite(const Call& call);

    // ApiRaids.cpp
    ApiReply FindOpponent(const Call& call);
    ApiReply GameOver(const Call& call);
    ApiReply DefenceLogs(const Call& call);

    // ApiRanking.cpp
    ApiReply LeaderBoard(const Call& call);
    ApiReply WeekInfo(const Call& call);
    void CloseEndedWeek(Tables& tables, std::int64_t now) const;

    const ServerOptions options_;
    const ServerContent content_;
    const std::string encipheredAddress_;
    std::int64_t nextForgetting_ = 0; ///< On the store's thread only.
    AddressQuota registrations_;      ///< Likewise.
    Store store_;
    VerifiedCredentials verified_;
    PendingGuesses pendingGuesses_;
};

} // namespace redoubt
