#pragma once

#include <string>

namespace redoubt {

class GameClient;

/// The player's account and record as this device keeps them, enciphered, in the preferences of the server manager's
/// world.
class Account {
public:
    /// Stands for an id or a user name that is absent or does not decipher.
    static constexpr const char* kNone = "-";

    /// What the server hands out at registration and restore.
    struct Identity {
        std::string Id;
        std::string Username;
        int No = -1;
    };

    static std::string MainId();
    /// The restore code: the invite code, "-" and the password. Never log it.
    static std::string MainUsername();
    /// -1 when there is none.
    static int MainNo();
    /// As the player sees and shares it.
    static std::string InviteCode();
    static bool HasId() { return MainId() != kNone; }

    /// Sets all three values and writes them to disk together. A batch of the later queue that another account
    /// left unconfirmed is forgotten.
    static void Store(const Identity& identity);

    /// The batch of the later queue that the record holds and the server is yet to drop; empty when there is none.
    /// It is saved with the record.
    static std::string UnconfirmedLaterBatch();
    static void SetUnconfirmedLaterBatch(const std::string& batch);
    /// Makes the next start register anew, and forgets the later batch of the account.
    static void ForgetId();

    /// Brings the record's key map up to date and stores it.
    static void SaveToPrefs(GameClient& client);
    /// Merges the stored record into `client`; the very first start stores `client` instead. False, with nothing
    /// changed, when the stored record is damaged, or is missing although there is an account.
    static bool LoadFromPrefs(GameClient& client, int now);

    /// An id is stored but does not decipher.
    static bool IsIdDamaged();
    /// Copies the stored record, id and user name to keys of their own, from where support may still rescue them.
    static void KeepAside();
};

} // namespace redoubt
