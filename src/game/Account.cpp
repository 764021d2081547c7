/*
 * Keeps the account's identity and the player record in the preferences, with the texts enciphered
 * and the account number and later batch stored plain. The getters read the preferences afresh on
 * each call, so nothing is cached here. Saving passes the record through its key map, JSON and the
 * cipher, and loading runs the same path backwards.
 */
#include "game/Account.h"

#include <algorithm>
#include <array>

#include "foundation/Cipher.h"
#include "foundation/record/GameClient.h"
#include "game/ServerManager.h"
#include "game/net/Words.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr const char* kRecordKey = "ClientData";
constexpr const char* kIdKey = "ClientId";
constexpr const char* kUsernameKey = "ClientUN";
constexpr const char* kNumberKey = "ClientNo";
constexpr const char* kLaterBatchKey = "LaterApplied";

Preferences& Prefs() {
    return ServerManager::Me->System<Preferences>();
}

} // namespace

std::string Account::MainId() {
    return DecipherWord(Prefs().GetString(kIdKey)).value_or(kNone);
}

std::string Account::MainUsername() {
    return DecipherWord(Prefs().GetString(kUsernameKey)).value_or(kNone);
}

int Account::MainNo() {
    return Prefs().GetInt(kNumberKey, -1);
}

std::string Account::InviteCode() {
    return ToUpper(GameClient::ClientNoToInvID(MainNo()));
}

void Account::Store(const Identity& identity) {
    Prefs().SetString(kIdKey, Cipher::Encrypt(identity.Id));
    Prefs().SetString(kUsernameKey, Cipher::Encrypt(identity.Username));
    Prefs().SetInt(kNumberKey, identity.No);
    // A batch left from the previous account must not be taken for one of this account.
    Prefs().DeleteKey(kLaterBatchKey);
    Prefs().Save();
}

std::string Account::UnconfirmedLaterBatch() {
    return Prefs().GetString(kLaterBatchKey);
}

void Account::SetUnconfirmedLaterBatch(const std::string& batch) {
    if (batch.empty())
        Prefs().DeleteKey(kLaterBatchKey);
    else
        Prefs().SetString(kLaterBatchKey, batch);
}

// The record, user name and number stay stored, so the next load still reads the old record
// instead of treating the start as the first.
void Account::ForgetId() {
    Prefs().DeleteKey(kIdKey);
    Prefs().DeleteKey(kLaterBatchKey);
}

void Account::SaveToPrefs(GameClient& client) {
    client.UpdateMongoClient();
    Prefs().SetString(kRecordKey, Cipher::Encrypt(client.MongoClient.ToJson()));
}

bool Account::LoadFromPrefs(GameClient& client, int now) {
    // Only a device with neither a record nor a readable id counts as a first start; otherwise a
    // blank record would be stored over an existing account.
    if (!Prefs().HasKey(kRecordKey) && !HasId()) {
        SaveToPrefs(client);
        return true;
    }
    try {
        client.Fill(RecordMap::FromJson(Cipher::Decrypt(Prefs().GetString(kRecordKey))), now);
        return true;
    } catch (const std::runtime_error& error) {
        // Catches `RecordError` too, as it derives from `std::runtime_error`.
        Log::Error(Format("The stored player record cannot be read: {0}", error.what()));
        return false;
    }
}

// `HasId` alone can't tell a missing id from an unreadable one, as both read as `kNone`; the key's
// presence decides.
bool Account::IsIdDamaged() {
    return Prefs().HasKey(kIdKey) && !HasId();
}

void Account::KeepAside() {
    constexpr std::array kKeys{kRecordKey, kIdKey, kUsernameKey};
    int copy = 1;
    // All three keys share one copy number, so a set stays together: if only "ClientId.old1"
    // exists, the next set is written under ".old2".
    const auto aside = [&copy](const char* key) { return Format("{0}.old{1}", key, copy); };
    while (std::ranges::any_of(kKeys, [&](const char* key) { return Prefs().HasKey(aside(key)); })) ++copy;
    for (const char* key : kKeys)
        if (Prefs().HasKey(key)) Prefs().SetString(aside(key), Prefs().GetString(key));
}

} // namespace redoubt
