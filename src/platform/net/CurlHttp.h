#pragma once

#include "platform/net/Http.h"

#include <memory>
#include <string>
#include <vector>

namespace redoubt {

/// The real network, on libcurl's multi interface. Speaks plain HTTP only and follows no redirects.
class CurlHttp final : public Http {
public:
    /// With `server` given as "HOST:PORT", every request connects there, whatever host and port its URL names.
    explicit CurlHttp(const std::string& server = {});
    ~CurlHttp() override;

    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Send(HttpRequest request, Callback done) override;
    void Update() override;
    bool IsBusy() const override { return !transfers_.empty(); }

private:
    class Transfer;

    std::unique_ptr<Transfer> TakeFinished();

    std::string connectTo_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace redoubt
