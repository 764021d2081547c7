/*
 * Keeps a secret key in a file beside the server's database and mixes it into password hashes. The
 * constructor makes the file if it may, then always reads the key back from disk. `Keyed` turns a
 * salted hash into the keyed form, while `Check` gives a value that identifies the key and
 * `ExpectCheck` compares it with one from earlier, to notice a key that belongs to another
 * database.
 */
#include "server/storage/PasswordKey.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/core/Files.h"

namespace redoubt {
namespace {

constexpr const char* kFileName = "server.key";
constexpr std::size_t kKeySize = 32;
constexpr const char* kPutBack = "put back the copy that was backed up with the database";

// Reads `errno`, so call it before anything else can change that.
std::runtime_error SystemError(const std::filesystem::path& file, std::string_view action) {
    return std::runtime_error(
        fmt::format("{}: cannot {}: {}", file.string(), action, std::generic_category().message(errno)));
}

/// Readable by the server's user only. The new name appears only once the whole key is on disk, and never replaces a
/// key that another process made meanwhile.
void MakeKeyFile(const std::filesystem::path& file) {
    // The draft lies in the same folder because a hard link cannot cross file systems.
    const std::filesystem::path draft = file.string() + ".new";
    const int target = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (target < 0) throw SystemError(draft, "write");
    const crypto::Bytes key = crypto::RandomBytes(kKeySize);
    const bool written =
        write(target, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(target) == 0;
    close(target);
    // Unlike a rename, `link` fails when the name exists. `EEXIST` counts as success, since the
    // constructor then reads the other process's key.
    if (!written || (link(draft.c_str(), file.c_str()) != 0 && errno != EEXIST)) {
        const auto failure = SystemError(file, "write");
        unlink(draft.c_str());
        throw failure;
    }
    unlink(draft.c_str());
    if (const int folder = open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        // The new name is an entry of the folder, which needs its own sync to survive a power cut.
        fsync(folder);
        close(folder);
    }
}

} // namespace

std::filesystem::path PasswordKey::File(const std::filesystem::path& dataDir) {
    return dataDir / kFileName;
}

PasswordKey::PasswordKey(const std::filesystem::path& dataDir, bool mayMake) : file_(File(dataDir)) {
    if (!FileExists(file_)) {
        // A new key would not match hashes made with the lost one, so the caller must say whether
        // making one is acceptable.
        if (!mayMake) {
            throw UnusableKey(
                fmt::format("{} is missing, and the accounts in the server's database cannot log in without it: {}",
                            file_.string(), kPutBack));
        }
        MakeKeyFile(file_);
    }
    const std::string bytes = ReadFile(file_);
    if (bytes.size() != kKeySize) {
        throw UnusableKey(fmt::format("{} holds {} bytes where the server's key has {}: {}", file_.string(),
                                      bytes.size(), kKeySize, kPutBack));
    }
    key_.assign(bytes.begin(), bytes.end());
}

std::string PasswordKey::Keyed(std::string_view unkeyedHash) const {
    // The salt stays readable in front, and the HMAC covers the salt and the hash: `ab$cd` becomes
    // `ab$` and 64 hex digits.
    const std::string_view salt = unkeyedHash.substr(0, unkeyedHash.find('$'));
    return fmt::format("{}${}", salt, crypto::ToHex(crypto::HmacSha256(key_, crypto::AsBytes(unkeyedHash))));
}

std::string PasswordKey::Check() const {
    // The HMAC of a fixed text shows which key is in use without revealing it. Changing the text
    // would make every check stored earlier fail.
    return crypto::ToHex(crypto::HmacSha256(key_, crypto::AsBytes("the key of the password hashes")));
}

void PasswordKey::ExpectCheck(std::string_view check) const {
    if (crypto::SecretsEqual(crypto::AsBytes(Check()), crypto::AsBytes(check))) return;
    throw UnusableKey(fmt::format("{} is not the key of the server's database: {}", file_.string(), kPutBack));
}

} // namespace redoubt
