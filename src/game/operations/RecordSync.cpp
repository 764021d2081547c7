/*
 * Keeps the player's record in step between memory, the device's storage and the server.
 * `ClientStart` must come first: it loads the stored record and then updates the server, registers
 * a new player, or has `Recover` fetch the server's copy. After that, `ClientUpdate` saves the
 * record on the device and queues it, whole or in part, for the server. `Account` holds the
 * identity that the request paths are built from, and the batch of later changes that the server
 * has yet to hear about.
 */
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/Account.h"
#include "game/GameFlow.h"
#include "game/Names.h"
#include "game/PacketManager.h"
#include "game/StartMessage.h"
#include "game/net/Words.h"
#include "game/operations/Ledger.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"

namespace redoubt {

using namespace ledger;

namespace {

std::string RecordPath(const std::string& id) {
    return "client_id/" + id;
}

// Throws instead of returning a text that is no plain word, so that callers can put the result in
// a path or parse it without a check of their own.
std::string RequireWord(const RecordMap& reply, std::string_view member) {
    std::string word = reply.Text(member);
    if (!IsPlainWord(word)) throw RecordError(Format("the reply has no usable \"{0}\"", member));
    return word;
}

// The key of the id depends on the request: "_id" in a restored record, "client_id" in the answer
// to a registration.
Account::Identity ReadIdentity(const RecordMap& reply, std::string_view idMember) {
    return {RequireWord(reply, idMember), RequireWord(reply, "client_un"), ParseInt(RequireWord(reply, "client_no"))};
}

/// Reads the server's text of a record over `client`, and returns its id. Changes nothing when it throws.
std::string FillFromServer(GameClient& client, const std::string& text) {
    const RecordMap record = RecordMap::FromJson(text);
    // Taken before `Fill`, so that a record without an id throws while `client` is still
    // untouched.
    std::string id = RequireWord(record, "_id");
    client.Fill(record, Now());
    return id;
}

/// Nothing when the record lacks one of the keys.
std::optional<RecordMap> UpdateBody(const std::vector<std::string>& keys) {
    RecordMap record = Player().MongoClient;
    if (keys.empty()) {
        // These keys go to the server only when a caller names them.
        for (const std::string_view key : GameClient::dontSaveImplicitly) record.Remove(key);
        return record;
    }
    for (const std::string& key : keys) {
        if (record.Contains(key)) continue;
        TarnelDebug::LogError("Client Dont Have Key : " + key);
        return std::nullopt;
    }
    return record.Only(keys);
}

void OnRestoreReply(const PacketManager::Reply& reply) {
    if (!reply) return;
    if (*reply == "none") return Toast(Dic::restore_incorrect_id);
    // A strike must be settled on the record that began it, so an answer this late counts as none.
    if (const GameFlow* flow = GameManager::Me->Flow; flow && flow->IsAwayOnStrike())
        return PacketManager::Me->Screens.ShowNoConnection();

    // Identity and record are both read in full before `Player()` is replaced, so a reply that
    // throws leaves the present player as it was.
    const Account::Identity identity = ReadIdentity(RecordMap::FromJson(*reply), "_id");
    GameClient restored = GameManager::NewRecord();
    FillFromServer(restored, *reply);
    Player() = std::move(restored);
    Account::SaveToPrefs(Player());
    // Must follow the record at once: `ClientUpdate` builds its path from the stored id, and would
    // otherwise write the restored record over the old account.
    Account::Store(identity);

    GameManager::Me->MainClientLoadFinished();
    PacketManager::Me->Screens.GoBack();
    Toast(Dic::restart_to_take_effect);
}

/// False, with nothing changed, unless the reply is a record.
bool TakeOwnRecord(const PacketManager::Reply& reply) {
    try {
        GameClient record = GameManager::NewRecord();
        // A missing reply becomes an empty text, which fails as a damaged record does.
        FillFromServer(record, reply.value_or(""));
        Player() = std::move(record);
        return true;
    } catch (const RecordError& error) {
        Log::Error(Format("The player record cannot be fetched from the server: {0}", error.what()));
        return false;
    }
}

} // namespace

void PacketManager::ClientStart(std::function<void()> ready) {
    GameClient::CreateDefaultClient(CommonDB::DefaultUserRow, Now(), Me->Rng());
    GameManager::Opponent = GameManager::NewRecord();

    GameClient record = GameManager::NewRecord();
    const bool isReadable = Account::LoadFromPrefs(record, Now());
    // The record is lost but the id is known, so the server's copy may still save it. `ready` then
    // waits for the reply.
    if (!isReadable && Account::HasId()) return Recover(std::move(ready));
    // Done before the update or the registration below writes to the storage.
    if (!isReadable || Account::IsIdDamaged()) Account::KeepAside();

    Player() = std::move(record);
    if (Account::HasId()) {
        TarnelDebug::Log("Client : " + Account::MainId());
        // The whole record is sent, which also confirms a batch of later changes left from the
        // last run.
        ClientUpdate();
    } else {
        Register();
    }
    // Runs without waiting for the server, so the game also starts when there is no connection.
    ready();
}

void PacketManager::Recover(std::function<void()> ready) {
    // "own" asks for the record without the raids that the later queue is yet to bring.
    AddPacket({.Url = RecordPath(Account::MainId()),
               .ExtraInfo = "own=1",
               .Callback = [ready = std::move(ready)](const Reply& reply) {
                   if (reply && reply->starts_with("locked"))
                       return StartMessage::Show(StartMessage::START_MSG::Locked);
                   // False when there is no reply at all. Only a server that says it does not know
                   // the id leads to a new account; silence ends in the error message, with the
                   // stored data untouched.
                   const bool isUnknown = reply == "none";
                   if (!isUnknown && !TakeOwnRecord(reply)) return StartMessage::ShowUnexpectedError();

                   // Waits until here because by now there is a record to take the place of the
                   // damaged one.
                   Account::KeepAside();
                   // The server's copy holds none of the later changes that the damaged record took in.
                   Account::SetUnconfirmedLaterBatch("");
                   if (isUnknown) {
                       Player() = GameManager::NewRecord();
                       Register();
                   } else {
                       ClientUpdate();
                   }
                   ready();
               }});
}

// Until the server answers, the player has no id, and updates go into the queue under the path of
// `Account::kNone`. `AddressEarlyUpdates` gives them the real one, so it must run after
// `Account::Store`.
void PacketManager::Register() {
    Account::ForgetId();
    Account::SaveToPrefs(Player());
    ClientNew([](const Reply& reply) {
        try {
            if (!reply) throw RecordError("the server did not answer");
            Account::Store(ReadIdentity(RecordMap::FromJson(*reply), "client_id"));
            AddressEarlyUpdates();
        } catch (const std::runtime_error& error) {
            // The player stays without an id, so the next `ClientStart` registers again.
            TarnelDebug::Log(Format("Can not Create New Client: {0}", error.what()));
        }
    });
}

void PacketManager::AddressEarlyUpdates() {
    const std::string path = RecordPath(Account::MainId());
    for (const std::shared_ptr<Packet>& packet : Me->PacketQueue)
        if (packet->Kind == "PUT" && packet->Url == RecordPath(Account::kNone)) packet->Url = path;
}

// The body is read from the record when the packet asks for it, whereas `ClientUpdate` sends a
// copy made at the time of the call.
void PacketManager::ClientNew(ReplyCallback callBack) {
    AddPacket({.Kind = "PUT",
               .Url = "client",
               .Callback = std::move(callBack),
               .JsonDic = [] { return Player().MongoClient; },
               .SecretReply = true});
}

void PacketManager::ClientUpdate(const std::vector<std::string>& keys, ReplyCallback callBack) {
    // Until the record is loaded it is blank, and saving it would wipe out the stored one.
    if (Player().MongoClient.size() == 0) return;
    // Comes before the body is built, so the device keeps the change even if a key is missing or
    // the server is out of reach.
    Account::SaveToPrefs(Player());
    const std::optional<RecordMap> body = UpdateBody(keys);
    if (!body) return;

    const std::string id = Account::MainId();
    // Only the whole record holds the later changes that it has taken in, so only it may tell the server to drop them.
    const std::string batch = keys.empty() ? Account::UnconfirmedLaterBatch() : "";
    Packet packet{.Kind = "PUT",
                  .Url = RecordPath(id),
                  .Callback =
                      [id, batch, callBack = std::move(callBack)](const Reply& reply) {
                          // The server does not know this id. The comparison matters because a
                          // restore may have switched accounts while the packet was under way, and
                          // the new id must not be forgotten.
                          if (reply == "none" && id == Account::MainId()) Account::ForgetId();
                          // A batch taken in after this packet was queued is not in its body, so
                          // it has to stay unconfirmed.
                          if (reply && reply != "none" && !batch.empty() && batch == Account::UnconfirmedLaterBatch())
                              Account::SetUnconfirmedLaterBatch("");
                          // Comes after the batch is cleared, because the callback in
                          // `OnLaterReply` checks for that before it fetches again.
                          if (callBack) callBack(reply);
                      },
                  .JsonDic = [body] { return *body; }};
    if (!batch.empty()) packet.Headers.emplace_back("Later-Applied", batch);
    AddPacket(std::move(packet));
}

// `loadedClient` is written to when the reply arrives, so the caller must keep it alive until
// `func` has run. An id that is no plain word is replaced by `Account::kNone`; the request still
// goes out and the caller still gets its answer.
void PacketManager::ClientLoad(const std::string& clientId, GameClient& loadedClient, ReplyCallback func) {
    AddPacket({.PType = PacketType::Online,
               .Url = RecordPath(IsPlainWord(clientId) ? clientId : Account::kNone),
               .Callback = [&loadedClient, func = std::move(func)](const Reply& reply) {
                   try {
                       loadedClient.client_id = FillFromServer(loadedClient, reply.value_or(""));
                       Funcs::BringIntoRange(loadedClient);
                   } catch (const RecordError&) {
                       // No reply, "none", "locked" or a damaged record: the caller decides what follows.
                   }
                   if (func) func(reply);
               }});
}

void PacketManager::ClientRestore(int client_no, int password) {
    // Made the same way as the account's own username, so that a player's own code is caught here
    // without a request.
    const std::string username = Format("{0}-{1}", GameClient::ClientNoToInvID(client_no), password);
    if (username == Account::MainUsername()) {
        Me->Screens.GoBack();
        Toast(Dic::inv_my_code);
        return;
    }
    AddPacket({.PType = PacketType::Online,
               .Url = Format("client_restore/{0}/{1}", client_no, username),
               .Callback = &OnRestoreReply,
               .SecretReply = true,
               .TooManyTries = [] { Toast(Dic::restore_refused); }});
}

void PacketManager::ClientChangeName(const std::string& newName) {
    Player().name = Unmark(newName);
    Me->Screens.NameChanged();
    ClientUpdate({"name"});
}

} // namespace redoubt
