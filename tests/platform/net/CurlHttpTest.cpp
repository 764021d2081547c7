/*
 * Runs a CurlHttp client against a scripted server in the same thread. Each test sets OnRequest to
 * choose the reply, sends through Fetch, then looks at both the response and the request the
 * server recorded.
 */
#include "platform/net/CurlHttp.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "support/ScriptedServer.h"

namespace redoubt {
namespace {

using Exchange = ScriptedServer::Exchange;
using testing::HasSubstr;

class CurlHttpTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        http_.Send(std::move(request), [&](const HttpResponse& reply) { response = reply; });
        // Client and server both advance only when called, so each gets a turn until the callback
        // has run. The loop has no limit of its own: every request, failed ones included, must
        // call back, or the test hangs.
        while (!response) {
            http_.Update();
            server_.Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return *response;
    }

    // The server is declared first because the client takes its address on construction; it also
    // outlives the client.
    ScriptedServer server_;
    CurlHttp http_{server_.Address()};
};

TEST_F(CurlHttpTest, UploadsInChunksToTheChosenServerUnderTheUrlsOwnName) {
    server_.OnRequest = [](Exchange& exchange) { exchange.Answer("stored"); };
    // An empty body must go out with the same chunked framing and headers as one of 200,000 bytes.
    for (const std::string& body : {std::string(), std::string(200'000, 'b')}) {
        const HttpResponse response = Fetch({.Method = HttpMethod::Put,
                                             .Url = "http://game.invalid:80/a?p=1",
                                             .Body = body,
                                             .ContentType = "application/json",
                                             .Headers = {{"Idempotency-Key", "k1"}}});
        EXPECT_EQ(response.Status, 200);
        EXPECT_EQ(response.Body, "stored");
        EXPECT_EQ(response.Headers.at("content-length"), std::to_string(6));
        const Exchange& seen = *server_.Seen().back();
        // A plain comparison keeps a failure from printing 200,000 characters.
        EXPECT_TRUE(seen.Body == body);
        for (const char* line : {"PUT /a?p=1 ", "Host: game.invalid\r", "chunked", "Content-Type: application/json",
                                 "Idempotency-Key: k1\r"})
            EXPECT_THAT(seen.Head, HasSubstr(line));
    }
}

TEST_F(CurlHttpTest, AGetCarriesItsHeadersAndHearsTheReplys) {
    server_.OnRequest = [](Exchange& exchange) { exchange.Answer("x"); };
    const HttpResponse response =
        Fetch({.Url = "http://game.invalid/b", .Headers = {{"Authorization", "Basic dTpw"}, {"Later-Applied", "7"}}});
    // Reply headers are looked up by lower-case names.
    EXPECT_EQ(response.Headers.at("connection"), "close");
    for (const char* line : {"GET /b ", "Authorization: Basic dTpw\r", "Later-Applied: 7\r"})
        EXPECT_THAT(server_.Seen().back()->Head, HasSubstr(line));
}

TEST_F(CurlHttpTest, OnlyAWholeReplyHasAStatus) {
    // "silent" matches none of these and gets no answer, which leaves the request to its time-out.
    server_.OnRequest = [](Exchange& exchange) {
        if (exchange.Has("error")) exchange.Answer("why", 500);
        if (exchange.Has("short")) exchange.CutShort("half");
        if (exchange.Has("long")) exchange.Answer(std::string(101, 'x'));
    };
    // A complete error reply keeps its status of 500. A reply that is cut short, one byte over its
    // limit of 100 or too late counts as none and has status 0, as do URLs that are not fetched
    // over HTTP.
    const std::pair<HttpRequest, int> cases[] = {
        {{.Url = "http://game.invalid/error"}, 500},
        {{.Url = "http://game.invalid/short"}, 0},
        {{.Url = "http://game.invalid/long", .MaxReplyBytes = 100}, 0},
        {{.Url = "http://game.invalid/silent", .TimeOut = 0.05f}, 0},
        {{.Url = "file:///etc/hostname"}, 0},
        {{.Url = "not a url"}, 0},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.Failed()) << request.Url;
        EXPECT_EQ(response.Status, status) << request.Url;
    }
}

} // namespace
} // namespace redoubt
