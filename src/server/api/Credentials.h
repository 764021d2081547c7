#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Crypto.h"

namespace redoubt {

/// What a game sends in its "Authorization" header: its player's id and user name.
struct Credential {
    std::string Id;
    std::string UserName;
};

/// Wrong passwords for one account, whether sent with a restore or as a credential: the sixth within the window, and
/// every attempt until the window is over, is refused.
struct GuessLimit {
    static constexpr int kMaxGuesses = 5;
    static constexpr std::int64_t kWindow = 10 * 60;

    /// How many of the guesses noted since `firstGuessTime` still count at `now`.
    static int Counting(int guesses, std::int64_t firstGuessTime, std::int64_t now) {
        return now - firstGuessTime >= kWindow || now < firstGuessTime ? 0 : guesses;
    }
};

/// Counts one more guess of the account's password at `now`.
template <class Account>
void NoteGuess(Account& account, std::int64_t now) {
    if (GuessLimit::Counting(account.Guesses, account.FirstGuessTime, now) == 0) {
        account.Guesses = 0;
        account.FirstGuessTime = now;
    }
    ++account.Guesses;
}

/// Reads "Basic base64(ID:USER)". Nothing when the header is missing or has another form.
std::optional<Credential> ReadCredential(std::string_view header);

/// The credentials that have matched their account's stored hash since the server started, so that the slow hash is
/// checked once for each player and not with every request. Only a keyed digest of each is kept, under a key that the
/// process draws at its start and never writes anywhere. Any thread may call this.
class VerifiedCredentials {
public:
    VerifiedCredentials();

    bool Contains(const Credential& credential) const;
    void Add(const Credential& credential);

private:
    crypto::Bytes Digest(const Credential& credential) const;

    const crypto::Bytes key_;
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, crypto::Bytes> digests_; ///< By id; a player has one user name.
};

/// Checks of a credential against the stored hash that are under way, so that guesses sent side by side cannot pass
/// the limit before the first of them is counted. Any thread may call this.
class PendingGuesses {
public:
    /// False when the account's counted guesses and those under way reach the limit; else `Finish` must follow.
    bool Start(const std::string& id, int counted);
    void Finish(const std::string& id);

private:
    std::mutex mutex_;
    std::map<std::string, int, std::less<>> underWay_;
};

} // namespace redoubt
