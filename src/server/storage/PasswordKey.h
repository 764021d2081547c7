#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Crypto.h"

namespace redoubt {

/// The key file is missing, damaged, or not the one that the database's hashes were keyed with. The message names it.
class UnusableKey : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The server's secret for the stored password hashes: 32 bytes in "server.key" beside the database, never in it. A
/// stored hash is a MAC under this key, so a copy of the database without the file cannot test guesses of the nine
/// digits, and losing the file loses every account.
class PasswordKey {
public:
    static std::filesystem::path File(const std::filesystem::path& dataDir);

    /// Reads the key of the data folder. When the file is missing and `mayMake`, first writes a new one, on disk
    /// before anything is keyed with it. Throws `std::runtime_error`, naming the file, when it is missing and may not
    /// be made, or does not hold a key: `UnusableKey`.
    PasswordKey(const std::filesystem::path& dataDir, bool mayMake);

    /// The stored form of an unkeyed "salt$hex" hash: the same salt, and the MAC of the whole text.
    std::string Keyed(std::string_view unkeyedHash) const;

    /// A digest that the database keeps, so that another key is refused at the start instead of failing every
    /// password. It tells nothing of the key.
    std::string Check() const;
    /// Throws `UnusableKey` unless `check` is this key's.
    void ExpectCheck(std::string_view check) const;

private:
    std::filesystem::path file_;
    crypto::Bytes key_;
};

} // namespace redoubt
