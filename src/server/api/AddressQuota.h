#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace redoubt {

/// Counts what each address does within a window that starts with its first count, such as new accounts in an hour.
/// An IPv6 address counts with the others of its /64 network, which one household or host usually has all of.
class AddressQuota {
public:
    /// A limit of 0 allows everything.
    AddressQuota(int limit, std::int64_t window) : limit_(limit), window_(window) {}

    /// Counts one for the address and returns true, or returns false when its window is full. An empty address, of a
    /// call that came from no socket, always passes.
    bool Take(std::string_view address, std::int64_t now);

private:
    struct Use {
        std::int64_t Start = 0;
        int Count = 0;
    };

    void ForgetEnded(std::int64_t now);

    int limit_;
    std::int64_t window_;
    std::map<std::string, Use, std::less<>> uses_;
    std::size_t forgetAt_ = 1024; ///< The number of addresses at which ended windows are dropped.
};

} // namespace redoubt
