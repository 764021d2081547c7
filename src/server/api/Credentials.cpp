/*
 * Parses the "Basic" authorization header and keeps two tables in memory, each behind its own
 * mutex: digests of credentials that have matched, and the number of checks under way for each
 * account. The slow check belongs between `PendingGuesses::Start` and `Finish`, and
 * `VerifiedCredentials::Add` follows only a match.
 */
#include "server/api/Credentials.h"

#include <mutex>

namespace redoubt {
namespace {

constexpr std::string_view kScheme = "Basic ";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kMaxLength = 200; ///< Far longer than an id and a user name.

} // namespace

std::optional<Credential> ReadCredential(std::string_view header) {
    // The limit covers the whole header, scheme included, and is applied before any decoding.
    if (!header.starts_with(kScheme) || header.size() > kMaxLength) return std::nullopt;
    const auto decoded = crypto::FromBase64(header.substr(kScheme.size()));
    if (!decoded) return std::nullopt;
    const std::string text(decoded->begin(), decoded->end());
    const std::size_t colon = text.find(':');
    // The first colon divides the text, so "7:a:b" gives the id "7" and the user name "a:b". An
    // empty half is refused.
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    return Credential{text.substr(0, colon), text.substr(colon + 1)};
}

VerifiedCredentials::VerifiedCredentials() : key_(crypto::RandomBytes(kKeySize)) {}

crypto::Bytes VerifiedCredentials::Digest(const Credential& credential) const {
    // The id has no colon, so no two credentials give the same text.
    return crypto::HmacSha256(key_, crypto::AsBytes(credential.Id + ':' + credential.UserName));
}

bool VerifiedCredentials::Contains(const Credential& credential) const {
    // Computed before the lock is taken, so that hashing holds up no other thread.
    const crypto::Bytes digest = Digest(credential);
    const std::shared_lock lock(mutex_);
    const auto found = digests_.find(credential.Id);
    return found != digests_.end() && crypto::SecretsEqual(found->second, digest);
}

void VerifiedCredentials::Add(const Credential& credential) {
    crypto::Bytes digest = Digest(credential);
    const std::unique_lock lock(mutex_);
    digests_.insert_or_assign(credential.Id, std::move(digest));
}

bool PendingGuesses::Start(const std::string& id, int counted) {
    const std::lock_guard lock(mutex_);
    // An unknown id gets an entry of 0 here. A refusal removes it again, so the map keeps only
    // accounts with a check under way.
    int& underWay = underWay_[id];
    if (counted + underWay >= GuessLimit::kMaxGuesses) {
        if (underWay == 0) underWay_.erase(id);
        return false;
    }
    ++underWay;
    return true;
}

void PendingGuesses::Finish(const std::string& id) {
    const std::lock_guard lock(mutex_);
    // Dropping the entry at zero keeps the map from growing with every id ever checked.
    if (--underWay_[id] <= 0) underWay_.erase(id);
}

} // namespace redoubt
