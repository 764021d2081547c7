#include <algorithm>

#include "game/Account.h"
#include "game/PacketManager.h"
#include "game/StartMessage.h"
#include "game/operations/Ledger.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"

namespace redoubt {

using namespace ledger;

namespace {

/// The text of the key's new value; nothing for a type word that this version does not know.
std::optional<std::string> ChangedText(std::string_view type, std::string_view value, const std::string& base) {
    if (type == "string") return std::string(value);
    if (type == "int") return std::to_string(Sum(ParseInt(base), ParseInt(value)));
    if (type == "float") return Format("{0}", ParseFloat(base) + ParseFloat(value));
    return std::nullopt;
}

/// Strict, because the record would quietly put its default in place of a number that does not parse.
RecordValue ReadLike(const RecordValue& stored, const std::string& text) {
    if (std::holds_alternative<std::int64_t>(stored)) return ParseInt(text);
    if (std::holds_alternative<bool>(stored)) return ParseBool(text);
    return text;
}

void ApplyChange(const std::string& key, const std::string& entry, bool relative) {
    const RecordValue* stored = Player().MongoClient.Find(key);
    if (!stored) return;
    const std::vector<std::string> parts = Split(RemoveCharacters(entry, "\""), '$');
    if (parts.size() < 2) throw ParseError(Format("\"{0}\" has no type word", entry));

    if (const auto text = ChangedText(parts[0], parts[1], relative ? ToText(*stored) : "0")) {
        RecordMap change;
        change.Set(key, ReadLike(*stored, *text));
        Player().Fill(change, Now());
    }
}

/// The server hands each change out once, so one that cannot be read must not take the others with it.
template <class Step>
void SkipIfUnreadable(const std::string& what, Step step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        Log::Error(Format("Skipped the server's change to {0}: {1}", what, error.what()));
    }
}

/// The server's name for what a fetch handed out: nothing from a server that drops each change as it hands it out.
std::optional<std::string> LaterBatch(const PacketManager::ReplyHeaders& headers) {
    const auto found = headers.find("later-batch");
    if (found == headers.end()) return std::nullopt;
    const std::string& batch = found->second;
    constexpr std::size_t kLongest = 20;
    if (batch.empty() || batch.size() > kLongest ||
        !std::ranges::all_of(batch, [](char c) { return c >= '0' && c <= '9'; }))
        throw ParseError(Format("\"{0}\" names no batch of changes", batch));
    return batch;
}

void ApplyLaterChanges(const RecordMap& queue) {
    PacketManager::LaterCalc(queue.Text("later_set"), false);
    PacketManager::LaterCalc(queue.Text("later_add"), true);
    PacketManager::LaterSupport(queue.Text("later_support"));
    // The raiders counted from the server's copy, which may have held more trophies than this one.
    Player().trophy = std::max(Player().trophy, 0);

    const ScreenSignals& screens = PacketManager::Me->Screens;
    screens.TrophyChanged();
    screens.XpChanged();
    screens.MoneyChanged();
    screens.GoldChanged();
}

void OnLaterReply(const PacketManager::Reply& reply, const PacketManager::ReplyHeaders& headers) {
    if (!reply || *reply == "none") return;
    if (*reply == "locked") return StartMessage::Show(StartMessage::START_MSG::Locked);

    std::optional<std::string> batch;
    try {
        batch = LaterBatch(headers);
    } catch (const ParseError& error) {
        // The server keeps the changes until a batch is confirmed, so they come again with the next fetch.
        return Log::Error(Format("Left the server's changes for later: {0}", error.what()));
    }
    if (batch == "0") return;
    if (batch && !Account::UnconfirmedLaterBatch().empty()) {
        // This fetch holds the changes that the record has taken in already, perhaps with newer ones: first the
        // server drops those, then the rest comes again.
        return PacketManager::ClientUpdate({}, [](const PacketManager::Reply& confirmed) {
            if (confirmed && *confirmed != "none" && Account::UnconfirmedLaterBatch().empty())
                PacketManager::ClientLaterUpdate();
        });
    }

    const RecordMap queue = RecordMap::FromJson(*reply);
    const bool hasChanges =
        !queue.Text("later_set").empty() || !queue.Text("later_add").empty() || !queue.Text("later_support").empty();
    if (!hasChanges && !batch) return;
    if (hasChanges) ApplyLaterChanges(queue);
    // The record and the batch that it has taken in go to disk together. The whole record confirms the batch, and
    // every update queued from now on leaves after it.
    if (batch) Account::SetUnconfirmedLaterBatch(*batch);
    PacketManager::ClientUpdate();
    PacketManager::Me->System<Preferences>().Save();
}

} // namespace

void PacketManager::ClientLaterUpdate() {
    AddPacket({.Url = "later/" + Account::MainId(), .HeadedCallback = &OnLaterReply});
}

void PacketManager::LaterCalc(const std::string& set, bool relative) {
    if (set.empty()) return;
    Player().UpdateMongoClient();
    RecordMap changes;
    SkipIfUnreadable("the record", [&] { changes = RecordMap::FromJson(set); });
    for (const RecordMap::Entry& change : changes)
        SkipIfUnreadable(change.first, [&] { ApplyChange(change.first, ToText(change.second), relative); });
}

void PacketManager::LaterSupport(const std::string& supportAnswer) {
    if (supportAnswer.empty()) return;
    Preferences& prefs = Me->System<Preferences>();
    prefs.SetString("SupportAnswer", supportAnswer);
    prefs.SetInt("SupportSent", 0);
}

} // namespace redoubt
