#include <algorithm>

#include "foundation/TarnelDebug.h"
#include "foundation/record/RecordMap.h"
#include "game/Account.h"
#include "game/ServerManager.h"
#include "game/net/Secrets.h"
#include "platform/core/Crypto.h"
#include "platform/core/Format.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

void Deliver(const char* kind, const std::string& url, const HttpResponse& response,
             const ServerManager::ReplyHandler& callback) {
    if (response.Failed()) {
        callback(response.Status, Format("{0}\nReqUrl: {1}\n", response.Error, url), response.Headers);
        return;
    }
    // A reply that cannot be read raises a runtime error. Anything else is a fault of ours, and the frame reports it.
    try {
        callback(response.Status, response.Body, response.Headers);
    } catch (const std::runtime_error& error) {
        TarnelDebug::LogError(
            HideRestoreCode(Format("{0} Call Back Error : {1}\nReqUrl: {2}\n", kind, error.what(), url)));
    }
}

/// The value of the "Authorization" header line for an account: its id and its user name.
std::string Credentials(const std::string& id, const std::string& username) {
    return "Basic " + crypto::ToBase64(crypto::AsBytes(id + ":" + username));
}

} // namespace

void ServerManager::SendRequest(const std::string& kind, const std::string& strRequest, const std::string& extraInfo,
                                const RecordMap* jsonDic, HeaderLines headers, ReplyHandler pmCallback) {
    std::string url = Format("http://{0}:80/api/{1}/{2}?p={3}", IPAddress, ProjectName, strRequest, PortNo);
    if (!extraInfo.empty()) url += "&" + extraInfo;
    // Read at each send: a packet queued before registration or a restore goes out for the account of the moment.
    const bool ownCredential =
        std::ranges::any_of(headers, [](const auto& line) { return line.first == "Authorization"; });
    if (const std::string id = Account::MainId(), username = Account::MainUsername();
        !ownCredential && id != Account::kNone && username != Account::kNone)
        headers.emplace_back("Authorization", Credentials(id, username));

    if (kind == "GET")
        Me->GET(url, std::move(headers), std::move(pmCallback));
    else if (kind == "PUT")
        Me->PUT(url, jsonDic ? jsonDic->ToJson() : "", std::move(headers), std::move(pmCallback));
}

void ServerManager::GET(const std::string& strCorrectRequest, HeaderLines headers, ReplyHandler pmCallback) {
    Exchange({.Url = strCorrectRequest, .Headers = std::move(headers), .TimeOut = RequestTimeOut},
             std::move(pmCallback));
}

void ServerManager::PUT(const std::string& strCorrectRequest, std::string body, HeaderLines headers,
                        ReplyHandler pmCallback) {
    Exchange({.Method = HttpMethod::Put,
              .Url = strCorrectRequest,
              .Body = std::move(body),
              .ContentType = "application/json",
              .Headers = std::move(headers),
              .TimeOut = RequestTimeOut},
             std::move(pmCallback));
}

void ServerManager::Exchange(HttpRequest request, ReplyHandler pmCallback) {
    const char* kind = request.Method == HttpMethod::Get ? "GET" : "PUT";
    auto done = [kind, url = request.Url, callback = std::move(pmCallback)](const HttpResponse& response) {
        Deliver(kind, url, response, callback);
    };
    System<Http>().Send(std::move(request), std::move(done));
}

Routine ServerManager::Download(std::string url, HttpResponse* response) {
    // Shared, because the exchange outlives a routine that is stopped.
    const auto arrived = std::make_shared<std::optional<HttpResponse>>();
    System<Http>().Send({.Url = url, .TimeOut = DownloadTimeOut},
                        [arrived](const HttpResponse& reply) { *arrived = reply; });
    while (!*arrived) co_await NextFrame{};
    *response = std::move(**arrived); // NOLINT(bugprone-unchecked-optional-access): the loop has waited for it.
}

} // namespace redoubt
