/*
 * Takes a request from its path to a reply. Handle turns every exception into a reply, Route picks
 * the handler and has the asker authorised before it runs, and handlers that change data do their
 * work inside Transact. Transact first closes a week that has ended, then either finds the reply
 * kept for a repeated PUT or runs the work and keeps its reply. The kept replies live in the
 * database, so a repeat is recognised after a restart too.
 */
#include "server/api/Api.h"

#include <fmt/chrono.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>

#include "foundation/Cipher.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "server/api/Idempotency.h"
#include "server/api/Refusal.h"
#include "server/api/Week.h"

namespace redoubt {
namespace {

/// A day, so that a game that was closed with a request unanswered can send it again at its next start.
constexpr std::int64_t kReplyMemory = kSecondsPerDay;
constexpr std::int64_t kForgettingInterval = 60;
constexpr std::int64_t kSecondsPerHour = 60 * 60;

// Filled in once, so that the rest of the class can call both functions without a check; calling
// an empty std::function throws.
ServerOptions WithDefaults(ServerOptions options) {
    if (!options.Clock) options.Clock = [] { return std::int64_t{std::time(nullptr)}; };
    if (!options.OnError) {
        options.OnError = [](const std::string& message) { std::fputs((message + '\n').c_str(), stderr); };
    }
    return options;
}

/// The parts of `path` that stand where `pattern` has "*"; nothing when the two differ elsewhere.
std::optional<std::vector<std::string_view>> Match(std::string_view pattern,
                                                   const std::vector<std::string_view>& path) {
    const std::vector<std::string_view> expected = SplitViews(pattern, '/');
    if (expected.size() != path.size()) return std::nullopt;
    std::vector<std::string_view> arguments;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (expected[i] == "*") {
            arguments.push_back(path[i]);
        } else if (expected[i] != path[i]) {
            return std::nullopt;
        }
    }
    return arguments;
}

// The body is sealed with the request's own key, and just the key's Lookup value is used to find
// it, so reading it back takes a request that carries the key again.
KeptReply Kept(const IdempotencyKey& key, const ApiReply& reply) {
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : reply.Headers) headers[name] = value;
    return {static_cast<int>(reply.Status), reply.ContentType == Api::kJson, headers.dump(), key.Seal(reply.Body)};
}

ApiReply Replayed(const IdempotencyKey& key, const KeptReply& kept) {
    const auto body = key.Open(kept.Body);
    if (!body) throw std::runtime_error("a kept reply does not open with its key");
    ApiReply reply{*body, static_cast<HttpStatus>(kept.Status), kept.Json ? Api::kJson : ApiReply{}.ContentType};
    const nlohmann::json headers = nlohmann::json::parse(kept.Headers);
    for (const auto& [name, value] : headers.items()) reply.Headers[name] = value;
    return reply;
}

} // namespace

// Members are initialised in the order of their declaration, and the later ones read `options_`,
// so it has to stay first in the class.
Api::Api(ServerOptions options, ServerContent content)
    : options_(WithDefaults(std::move(options))),
      content_(std::move(content)),
      encipheredAddress_(Cipher::Encrypt(options_.PublicAddress, options_.CipherPassword)),
      registrations_(options_.RegistrationsPerHour, kSecondsPerHour),
      store_(options_.DataDir) {}

ApiReply Api::Handle(const ApiRequest& request) {
    try {
        if (request.Body.size() > ApiRequest::kMaxBodySize)
            throw Refusal("the body is too large", HttpStatus::TooLarge);
        return Route(request);
    } catch (const Refusal& refusal) {
        return {std::string(refusal.what()) + '\n', refusal.Status};
    } catch (const std::exception& failure) {
        // Not the path: it may hold a restore password.
        options_.OnError(fmt::format("A request failed: {}", failure.what()));
        return {"the server failed\n", HttpStatus::ServerError};
    }
}

ApiReply Api::Route(const ApiRequest& request) {
    struct Entry {
        std::string_view Method;
        std::string_view Pattern;
        Who MayAsk;
        ApiReply (Api::*Answer)(const Call&);
    };
    // Whoever asks as a player proves it with a credential, checked before the handler runs.
    static constexpr Entry kRoutes[] = {
        {"GET", "ping", Who::Anyone, &Api::Ping},
        {"GET", "files/*", Who::Anyone, &Api::File},
        {"GET", "events", Who::Anyone, &Api::Events},
        {"PUT", "client", Who::Anyone, &Api::Register},
        {"PUT", "client_id/*", Who::Owner, &Api::Update},
        {"GET", "client_id/*", Who::OwnerWhenOwn, &Api::Load},     // The public view of a record is open.
        {"GET", "client_restore/*/*", Who::Anyone, &Api::Restore}, // The password is in the path.
        {"GET", "later/*", Who::Owner, &Api::Later},
        {"PUT", "client_inv/*/*", Who::Player, &Api::Invite},     // The asker is the redeemer.
        {"GET", "find_opp/*/*", Who::Player, &Api::FindOpponent}, // Never offers the asker.
        {"PUT", "game_over", Who::Player, &Api::GameOver},        // The asker must be the raider, "_id".
        {"GET", "static/defenceLogs", Who::Owner, &Api::DefenceLogs},
        {"GET", "leader_board/*/*/*", Who::Anyone, &Api::LeaderBoard},
        {"GET", "static/weekInfo", Who::Anyone, &Api::WeekInfo},
    };

    bool knownPath = request.Path == fmt::format("/games/{}.php", options_.ProjectName);
    if (knownPath && request.Method == "GET") return {encipheredAddress_};
    if (request.Path == fmt::format("/games/{}/privacy.html", options_.ProjectName) && request.Method == "GET")
        return {content_.PrivacyNotice, HttpStatus::Ok, "text/html; charset=utf-8"};

    const std::string root = fmt::format("/api/{}/", options_.ProjectName);
    if (request.Path.starts_with(root)) {
        // The parts are views into `request.Path`, so a Call and its arguments are valid only
        // while the request lives.
        const auto path = SplitViews(std::string_view(request.Path).substr(root.size()), '/');
        for (const Entry& route : kRoutes) {
            auto arguments = Match(route.Pattern, path);
            if (!arguments) continue;
            if (route.Method == request.Method) {
                // The clock is read once for each call, so that the credential check, the week and
                // the kept replies all work with the same time.
                Call call{request, *arguments, options_.Clock()};
                call.Asker = Authorise(call, route.MayAsk);
                return (this->*route.Answer)(call);
            }
            knownPath = true;
        }
    }
    if (knownPath) throw Refusal("wrong method for this path", HttpStatus::MethodNotAllowed);
    throw Refusal("no such path", HttpStatus::NotFound);
}

ApiReply Api::Transact(const Call& call, const std::function<ApiReply(Tables&)>& work) {
    // Only a change can count twice; a request that reads is answered afresh.
    const auto key = call.Request.Method == "PUT" ? IdempotencyKey::Of(call.Request) : std::nullopt;
    ApiReply reply;
    std::optional<KeptReply> kept;
    store_.Transact([&](Tables& tables) {
        // Before the work, so that its points and rankings fall in the week that `Now` belongs to.
        CloseEndedWeek(tables, call.Now);
        if (key) {
            kept = tables.ReplyKeptUnder(key->Lookup(), call.Now - kReplyMemory);
            // Leaves only the lambda; the reply is opened after the transaction.
            if (kept) return;
        }
        reply = work(tables);
        // A refusal is thrown past this point and is not kept, so the same key can be tried again
        // later.
        if (key && reply.Status == HttpStatus::Ok) {
            ForgetOldReplies(tables, call.Now);
            // Stored in the same transaction as the change, so that a change is not committed
            // without the reply that stops it from counting twice.
            tables.KeepReply(key->Lookup(), call.Now, Kept(*key, reply));
        }
    });
    return kept ? Replayed(*key, *kept) : reply;
}

bool Api::AnsweredBefore(const Call& call) {
    if (call.Request.Method != "PUT") return false;
    const auto key = IdempotencyKey::Of(call.Request);
    return key && store_.IsReplyKept(key->Lookup(), call.Now - kReplyMemory);
}

void Api::ForgetOldReplies(Tables& tables, std::int64_t now) {
    // Runs at most once a minute while the clock moves forward. After a run at 1000, times from
    // 1000 to 1059 are skipped. The second condition lets a clock that was set back, to 999 or
    // earlier, start a new interval instead of waiting for the old time to return.
    if (now < nextForgetting_ && now >= nextForgetting_ - kForgettingInterval) return;
    tables.ForgetRepliesBefore(now - kReplyMemory);
    nextForgetting_ = now + kForgettingInterval;
}

int Api::Call::IntArgument(std::size_t index) const {
    // Text that is not a number is the caller's mistake and gives a Refusal. An index beyond the
    // route's arguments makes `at` throw, which Handle answers with 500.
    if (const auto number = TryParseInt(Arguments.at(index))) return *number;
    throw Refusal("a number in the path is not a whole number");
}

ApiReply Api::JsonReply(std::string json) {
    return {std::move(json), HttpStatus::Ok, kJson};
}

ApiReply Api::Ping(const Call& call) {
    // UTC, whatever the server's time zone: a `Now` of 0 gives "1970-01-01T00:00:00Z".
    return {fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(call.Now)))};
}

ApiReply Api::File(const Call& call) {
    // Looked up among the contents held in memory since construction, so a request does not read
    // the disk.
    const auto file = content_.Files.find(call.Arguments[0]);
    if (file == content_.Files.end()) throw Refusal("no such file", HttpStatus::NotFound);
    return {file->second};
}

ApiReply Api::Events(const Call&) {
    return {""};
}

} // namespace redoubt
