/*
 * Limits how often one address may do something within a window of time. Take maps the address to
 * its holder, counts the use, and now and then drops ended windows to bound the map.
 */
#include "server/api/AddressQuota.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace redoubt {
namespace {

constexpr std::size_t kNetworkBytes = 8;

/// The address, or for IPv6 its /64 network.
std::string Holder(std::string_view address) {
    in6_addr bytes{};
    const std::string text(address);
    // IPv4-mapped addresses keep their full text, as they would all share one /64.
    if (address.find(':') == std::string_view::npos || inet_pton(AF_INET6, text.c_str(), &bytes) != 1 ||
        IN6_IS_ADDR_V4MAPPED(&bytes)) {
        return text;
    }
    // 2001:db8:1:2:3:4:5:6 becomes "2001:db8:1:2::/64".
    std::fill(std::begin(bytes.s6_addr) + kNetworkBytes, std::end(bytes.s6_addr), 0);
    std::array<char, INET6_ADDRSTRLEN> network{};
    if (!inet_ntop(AF_INET6, &bytes, network.data(), network.size())) return text;
    return std::string(network.data()) + "/64";
}

} // namespace

bool AddressQuota::Take(std::string_view address, std::int64_t now) {
    if (limit_ <= 0 || address.empty()) return true;
    if (uses_.size() >= forgetAt_) ForgetEnded(now);

    Use& use = uses_[Holder(address)];
    // A clock set back also starts a new window.
    if (now - use.Start >= window_ || now < use.Start) use = {now, 0};
    if (use.Count >= limit_) return false;
    ++use.Count;
    return true;
}

void AddressQuota::ForgetEnded(std::int64_t now) {
    std::erase_if(uses_, [&](const auto& entry) { return now - entry.second.Start >= window_; });
    // Doubling keeps sweeps rare: 3000 remaining entries put the next one at 6000.
    forgetAt_ = std::max<std::size_t>(1024, 2 * uses_.size());
}

} // namespace redoubt
