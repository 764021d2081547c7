/*
 * Decides whether a request may go ahead, from the id and user name in its authorization header.
 * `Authorise` works out which account the request is about, has `Verify` check the credential and
 * then compares the two ids. It returns the sender's id, or an empty string where no credential is
 * asked for. `Verify` looks among the credentials already matched first; for others it reads the
 * stored hash, reserves a guess and runs the slow comparison.
 */
#include <functional>
#include <memory>

#include "foundation/record/GameClient.h"
#include "server/api/Api.h"
#include "server/api/Refusal.h"
#include "server/api/RestorePassword.h"

namespace redoubt {

std::string Api::Authorise(const Call& call, Who who) {
    if (who == Who::Anyone || (who == Who::OwnerWhenOwn && !call.Request.Query.contains("own"))) return {};

    std::string_view owner;
    // With `Who::Player` the owner stays empty, so the comparison of ids at the end is skipped.
    // Otherwise the first argument names the owner, and `_id` counts only when there are no
    // arguments.
    if (who != Who::Player) {
        const auto id = call.Request.Query.find("_id");
        if (!call.Arguments.empty())
            owner = call.Arguments[0];
        else if (id != call.Request.Query.end())
            owner = id->second;
    }

    const auto credential = ReadCredential(call.Request.Header("authorization"));
    if (!credential) throw Refusal("this request needs the player's id and user name", HttpStatus::Unauthorized);
    switch (Verify(*credential, call.Now)) {
    case Verdict::Right: break;
    case Verdict::UnknownId:
        // A game whose account is gone hears "none" where it asks about its own, and registers anew.
        if (!owner.empty() && owner == credential->Id) return credential->Id;
        [[fallthrough]];
    case Verdict::Wrong: throw Refusal("wrong id or user name", HttpStatus::Unauthorized);
    }
    if (!owner.empty() && owner != credential->Id)
        throw Refusal("only the player itself may ask this", HttpStatus::Forbidden);
    return credential->Id;
}

Api::Verdict Api::Verify(const Credential& credential, std::int64_t now) {
    if (verified_.Contains(credential)) return Verdict::Right;

    // Not through the store's thread, whose every transaction waits for the disk.
    const std::optional<PlayerSecret> player = store_.ReadSecret(credential.Id);
    if (!player) return Verdict::UnknownId;

    // Counted once it is known, and under way until then.
    const int counted = GuessLimit::Counting(player->Guesses, player->FirstGuessTime, now);
    // With 3 guesses counted and 2 checks under way, 3 + 2 reaches the limit of 5, and a further
    // check is refused before any hashing.
    if (!pendingGuesses_.Start(credential.Id, counted))
        throw Refusal("too many wrong passwords; try again later", HttpStatus::TooManyRequests);
    // Owns nothing: its deleter calls `Finish` on every way out, exceptions included. A wrong
    // guess is therefore stored before its place is given up.
    const std::unique_ptr<const std::string, std::function<void(const std::string*)>> underWay(
        &credential.Id, [this](const std::string* id) { pendingGuesses_.Finish(*id); });

    // Outside any transaction, since the hash is slow on purpose.
    const std::string prefix = GameClient::ClientNoToInvID(player->Number) + '-';
    // A user name is the number's `ClientNoToInvID` form, a dash and the password; only the part
    // after the dash is hashed.
    const bool right = credential.UserName.starts_with(prefix) &&
                       PasswordMatches(std::string_view(credential.UserName).substr(prefix.size()),
                                       player->PasswordHash, store_.Key());

    // A right password with no guesses counting against it needs no write.
    if (!right || counted > 0) {
        store_.Transact([&](Tables& tables) {
            // Read anew, since another request may have changed the player after `ReadSecret`.
            Player stored = tables.PlayerByNumber(player->Number).value();
            if (right) {
                stored.Guesses = 0;
            } else {
                NoteGuess(stored, now);
            }
            tables.Save(stored);
        });
    }
    if (!right) return Verdict::Wrong;
    verified_.Add(credential);
    return Verdict::Right;
}

} // namespace redoubt
