#include "server/api/Api.h"

#include <fmt/chrono.h>

#include <ctime>
#include <optional>

#include "foundation/Cipher.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"
#include "server/api/Refusal.h"

namespace redoubt {
namespace {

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

} // namespace

Api::Api(ServerOptions options, ServerContent content)
    : options_(WithDefaults(std::move(options))),
      content_(std::move(content)),
      encipheredAddress_(Cipher::Encrypt(options_.PublicAddress, options_.CipherPassword)),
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
        ApiReply (Api::*Answer)(const Call&);
    };
    static constexpr Entry kRoutes[] = {
        {"GET", "ping", &Api::Ping},
        {"GET", "files/*", &Api::File},
        {"GET", "events", &Api::Events},
        {"PUT", "client", &Api::Register},
        {"PUT", "client_id/*", &Api::Update},
        {"GET", "client_id/*", &Api::Load},
        {"GET", "client_restore/*/*", &Api::Restore},
        {"GET", "later/*", &Api::Later},
        {"PUT", "client_inv/*/*", &Api::Invite},
        {"GET", "find_opp/*/*", &Api::FindOpponent},
        {"PUT", "game_over", &Api::GameOver},
        {"GET", "static/defenceLogs", &Api::DefenceLogs},
        {"GET", "leader_board/*/*/*", &Api::LeaderBoard},
        {"GET", "static/weekInfo", &Api::WeekInfo},
    };

    bool knownPath = request.Path == fmt::format("/games/{}.php", options_.ProjectName);
    if (knownPath && request.Method == "GET") return {encipheredAddress_};
    if (request.Path == fmt::format("/games/{}/privacy.html", options_.ProjectName) && request.Method == "GET")
        return {content_.PrivacyNotice, HttpStatus::Ok, "text/html; charset=utf-8"};

    const std::string root = fmt::format("/api/{}/", options_.ProjectName);
    if (request.Path.starts_with(root)) {
        const auto path = SplitViews(std::string_view(request.Path).substr(root.size()), '/');
        for (const Entry& route : kRoutes) {
            auto arguments = Match(route.Pattern, path);
            if (!arguments) continue;
            if (route.Method == request.Method) return (this->*route.Answer)({request, *arguments, options_.Clock()});
            knownPath = true;
        }
    }
    if (knownPath) throw Refusal("wrong method for this path", HttpStatus::MethodNotAllowed);
    throw Refusal("no such path", HttpStatus::NotFound);
}

ApiReply Api::Transact(const Call& call, const std::function<ApiReply(Tables&)>& work) {
    ApiReply reply;
    store_.Transact([&](Tables& tables) {
        CloseEndedWeek(tables, call.Now);
        reply = work(tables);
    });
    return reply;
}

int Api::Call::IntArgument(std::size_t index) const {
    if (const auto number = TryParseInt(Arguments.at(index))) return *number;
    throw Refusal("a number in the path is not a whole number");
}

ApiReply Api::JsonReply(std::string json) {
    return {std::move(json), HttpStatus::Ok, "application/json"};
}

ApiReply Api::Ping(const Call& call) {
    return {fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(call.Now)))};
}

ApiReply Api::File(const Call& call) {
    const auto file = content_.Files.find(call.Arguments[0]);
    if (file == content_.Files.end()) throw Refusal("no such file", HttpStatus::NotFound);
    return {file->second};
}

ApiReply Api::Events(const Call&) {
    return {""};
}

} // namespace redoubt
