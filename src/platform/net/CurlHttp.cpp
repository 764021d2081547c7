/*
 * Runs HTTP exchanges side by side on one libcurl multi handle, without blocking the caller. Send
 * creates a Transfer, which registers itself with that handle; Update lets libcurl do what work is
 * ready, and its static callbacks fill the Transfer. Finished ones are then taken out of the list,
 * reported and destroyed. libcurl holds raw pointers into each Transfer, so each lives on the heap
 * and keeps its address until it has been deregistered.
 */
#include "platform/net/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "platform/core/Log.h"

namespace redoubt {

namespace {

constexpr int kFirstErrorStatus = 400;

using CurlList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Appending returns the head of the list, usually the same node, so ownership is released first; a
// plain reset would free the list still in use.
void Append(CurlList& list, const std::string& line) {
    list.reset(curl_slist_append(list.release(), line.c_str()));
}

} // namespace

/// One exchange in flight, with everything that libcurl points at while it runs.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Callback done, const std::string& connectTo)
        : multi_(multi), request_(std::move(request)), done_(std::move(done)) {
        if (!handle_) throw std::runtime_error("Cannot start an HTTP request");
        Set(CURLOPT_URL, request_.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http");
        Set(CURLOPT_NOSIGNAL, 1L);
        // libcurl reads 0 as no time limit, so a tiny time-out such as 0.0004 s, which truncates
        // to 0 ms, becomes 1 ms.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.TimeOut * 1000.0f)));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        if (!connectTo.empty()) RedirectTo(connectTo);
        if (request_.Method == HttpMethod::Put) PrepareUpload();
        for (const auto& [name, value] : request_.Headers) Append(headers_, name + ": " + value);
        // libcurl keeps the pointer and does not copy the list, so the list is complete by now and
        // stays a member.
        if (headers_) Set(CURLOPT_HTTPHEADER, headers_.get());
        curl_multi_add_handle(multi_, handle_.get());
    }

    // Runs before the members are destroyed, so the easy handle leaves the multi handle before it
    // is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi_, handle_.get()); }

    bool Owns(const CURL* handle) const { return handle_.get() == handle; }

    void SetResult(CURLcode result) { result_ = result; }

    void Report() { done_(Response()); }

private:
    template <typename T>
    void Set(CURLoption option, T value) {
        // The function is variadic and converts nothing, so T must be exactly the type the option
        // expects: 1L, not 1.
        curl_easy_setopt(handle_.get(), option, value);
    }

    void RedirectTo(const std::string& connectTo) {
        Append(connectTo_, connectTo);
        Set(CURLOPT_CONNECT_TO, connectTo_.get());
        Set(CURLOPT_PROXY, ""); // A proxy from the environment would take the URL's host at its word.
    }

    void PrepareUpload() {
        Append(headers_, "Transfer-Encoding: chunked");
        Append(headers_, "Expect:"); // Waiting for "100 Continue" would cost a round trip.
        if (!request_.ContentType.empty()) Append(headers_, "Content-Type: " + request_.ContentType);
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_READFUNCTION, &Upload);
        Set(CURLOPT_READDATA, this);
        Set(CURLOPT_SEEKFUNCTION, &Rewind);
        Set(CURLOPT_SEEKDATA, this);
    }

    HttpResponse Response() {
        // Tested first because refusing data also leaves a failed result_, whose general message
        // would hide the cause. A status such as 404 still delivers its body and headers along
        // with the error. The reply is moved out, so this works once.
        if (tooLong_) return {.Error = fmt::format("The reply is longer than {} bytes", request_.MaxReplyBytes)};
        if (result_ != CURLE_OK) return {.Error = curl_easy_strerror(result_)};
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.Status = static_cast<int>(status),
                .Body = std::move(reply_),
                .Headers = std::move(replyHeaders_),
                .Error = status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : ""};
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // A reply of exactly the limit passes: with a limit of 10 and 8 bytes held, 2 more fit and
        // 3 end the transfer.
        self.tooLong_ = self.reply_.size() + count > self.request_.MaxReplyBytes;
        if (self.tooLong_) return CURL_WRITEFUNC_ERROR;
        self.reply_.append(data, count);
        return count;
    }

    /// Called once for each line of the reply's head, the status line and the blank line included.
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        const std::string_view line(data, count);
        const std::size_t colon = line.find(':');
        if (line.starts_with("HTTP/")) self.replyHeaders_.clear(); // A redirect or a "100 Continue" came first.
        // The blank line that ends the head has no colon. It must still count as consumed, since
        // returning any other number aborts the transfer.
        if (colon == std::string_view::npos) return count;
        std::string name(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only the first colon separates, so a value may contain colons itself: "etag: a:b" gives
        // "a:b".
        std::string_view value = line.substr(colon + 1);
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!value.empty() && blank(value.front())) value.remove_prefix(1);
        while (!value.empty() && blank(value.back())) value.remove_suffix(1);
        self.replyHeaders_[std::move(name)] = std::string(value);
        return count;
    }

    static std::size_t Upload(char* buffer, std::size_t size, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Continues where the last call stopped: a body of 10 bytes and a buffer of 4 give 4, 4, 2
        // and then 0, which tells libcurl that the body is complete.
        const std::size_t copied = self.request_.Body.copy(buffer, size * count, self.uploaded_);
        self.uploaded_ += copied;
        return copied;
    }

    /// libcurl starts over on a new connection when the server has closed the one it kept alive.
    static int Rewind(void* transfer, curl_off_t offset, int origin) {
        // Only a return to the very start is supported, which is all that sending the body again
        // takes.
        if (offset != 0 || origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
        static_cast<Transfer*>(transfer)->uploaded_ = 0;
        return CURL_SEEKFUNC_OK;
    }

    CURLM* multi_;
    HttpRequest request_;
    Callback done_;
    CurlList headers_{nullptr, &curl_slist_free_all};
    CurlList connectTo_{nullptr, &curl_slist_free_all};
    // Declared after both lists, so it is destroyed before them and never points at freed ones.
    CurlHandle handle_{curl_easy_init(), &curl_easy_cleanup};
    std::string reply_;
    std::map<std::string, std::string> replyHeaders_;
    std::size_t uploaded_ = 0;
    CURLcode result_ = CURLE_OK;
    bool tooLong_ = false;
};

// libcurl's form is HOST:PORT:CONNECT-TO-HOST:CONNECT-TO-PORT, where an empty host and port match
// every request. An empty string turns redirection off.
CurlHttp::CurlHttp(const std::string& server) : connectTo_(server.empty() ? "" : "::" + server) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("Cannot start the HTTP client");
}

CurlHttp::~CurlHttp() {
    // Each Transfer deregisters from multi_ as it is destroyed, so they go before the multi
    // handle. Exchanges still in flight end without their callback.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::Send(HttpRequest request, Callback done) {
    transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), std::move(done), connectTo_));
}

void CurlHttp::Update() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // The Transfer has already left transfers_ when its callback runs, so the callback may call
    // Send without disturbing this loop. It is destroyed at the end of each pass.
    while (const std::unique_ptr<Transfer> finished = TakeFinished())
        Log::Guard("an HTTP reply", [&] { finished->Report(); });
}

std::unique_ptr<CurlHttp::Transfer> CurlHttp::TakeFinished() {
    int waiting = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &waiting);
    if (!message) return nullptr;
    // Each handle on multi_ belongs to a Transfer in transfers_, so the search finds one.
    const auto found = std::ranges::find_if(transfers_, [&](const auto& t) { return t->Owns(message->easy_handle); });
    std::unique_ptr<Transfer> finished = std::move(*found);
    transfers_.erase(found);
    // The message stays valid only until the handle is removed from multi_, so its result is
    // copied while the Transfer is still alive.
    finished->SetResult(message->data.result);
    return finished;
}

} // namespace redoubt
