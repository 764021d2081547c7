#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Crypto.h"

namespace redoubt {

/// The server's secret for the stored password hashes: 32 bytes in "server.key" beside the database, never in it. A
/// stored hash is a MAC under this key, so a copy of the database without the file cannot test guesses of the nine
/// digits, and losing the file loses every account.
class PasswordKey {
public:
    static std::filesystem::path File(const std::filesystem::path& dataDir);

    /// Reads the key of the data folder. When the file is missing and `mayMake`, first writes a new one, on disk
    /// before anything is keyed with it. Throws `std::runtime_error`, naming the file, when it is missing and may not
    /// be made, or does not hold a key.
    PasswordKey(const std::filesystem::path& dataDir, bool mayMake);

    /// The stored form of an unkeyed "salt$hex" hash: the same salt, and the MAC of the whole text.
    std::string Keyed(std::string_view unkeyedHash) const;

private:
    crypto::Bytes key_;
};

} // namespace redoubt
