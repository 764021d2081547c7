/*
 * Turns JSON bodies into typed values and throws a `Refusal` at the first member that does not
 * fit. The readers for texts, numbers and record values all go through `Member`, which checks
 * presence and type. The record of a blank `GameClient` serves as the schema: its keys decide what
 * `ReadRecordBody` takes, and its values decide the types. `ReadBattleResult` uses the same
 * readers and then derives a digest from what they returned.
 */
#include "server/api/RequestBody.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/record/GameClient.h"
#include "platform/core/Crypto.h"
#include "platform/core/Text.h"
#include "server/api/Refusal.h"

namespace redoubt {
namespace {

using nlohmann::json;

constexpr int kMaxLoggedNameLength = 40;

/// Every key of a record, each with a value of its type.
const RecordMap& SampleRecord() {
    // Built at the first call, once even if several threads arrive together, and only read
    // afterwards.
    static const RecordMap sample = [] {
        GameClient blank;
        blank.UpdateMongoClient();
        return blank.MongoClient;
    }();
    return sample;
}

json ParseObject(std::string_view body) {
    // Without exceptions, malformed text gives a discarded value. That is no object either, so one
    // test refuses bad syntax, arrays and plain values alike.
    json object = json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) throw Refusal("the body is not a JSON object");
    return object;
}

// `isRightType` is one of the json class's own type tests. The returned reference points into
// `object`, which must outlive it.
const json& Member(const json& object, std::string_view key, bool (json::*isRightType)() const noexcept,
                   std::string_view typeName) {
    const auto member = object.find(key);
    if (member == object.end() || !((*member).*isRightType)()) {
        throw Refusal(fmt::format("\"{}\" must be {}", key, typeName));
    }
    return *member;
}

std::string TextMember(const json& object, std::string_view key) {
    return Member(object, key, &json::is_string, "a text");
}

int IntMember(const json& object, std::string_view key) {
    using Limits = std::numeric_limits<int>;
    // A double holds every 32-bit integer exactly and also takes larger ones without wrapping, so
    // 3000000000 reaches the range check and is refused there. A number written as 2.0 already
    // fails the type test.
    const double number = Member(object, key, &json::is_number_integer, "a whole number");
    if (number < Limits::min() || number > Limits::max()) throw Refusal(fmt::format("\"{}\" is out of range", key));
    return static_cast<int>(number);
}

RecordValue RecordMember(const json& object, std::string_view key) {
    // The key must be one of the sample's, because the result of `Find` is dereferenced at once.
    const RecordValue& sample = *SampleRecord().Find(key);
    if (std::holds_alternative<bool>(sample))
        return Member(object, key, &json::is_boolean, "true or false").get<bool>();
    // Stored with 64 bits, yet held to the range of an int.
    if (std::holds_alternative<std::int64_t>(sample)) return std::int64_t{IntMember(object, key)};

    std::string text = TextMember(object, key);
    if (!GameClient::CanRead(key, text)) throw Refusal(fmt::format("\"{}\" is not in its text form", key));
    return text;
}

/// Only the newest entry counts: the raider's copy of the others is as old as the start of the raid.
ClientLog ReadNewLogEntry(const json& object, const std::string& raiderId) {
    ClientLog log;
    try {
        log.DeSerialize(ItemTexts(TextMember(object, "oppDefenceLogs"), 1).front(), ClientLog());
    } catch (const RecordError&) {
        throw Refusal("\"oppDefenceLogs\" is not in its text form");
    }
    // The id, trophies and money come from the report's own members and replace whatever the log
    // text says of them.
    log.AttackerClientID = raiderId;
    log.OppName = Utf8Prefix(log.OppName, kMaxLoggedNameLength);
    log.TrophyChange = IntMember(object, "oppTrophy");
    log.MoneyChange = IntMember(object, "oppMoney");
    // `GameOver` takes this amount from the victim, so a negative one would add money instead.
    if (log.MoneyChange < 0) throw Refusal("\"oppMoney\" must not be negative");
    return log;
}

} // namespace

RecordMap ReadRecordBody(std::string_view body) {
    const json object = ParseObject(body);
    RecordMap record;
    // Goes through the sample's keys, not the body's. A key that the body lacks stays unset, so
    // the record may be partial.
    for (const auto& [key, sample] : SampleRecord()) {
        if (object.contains(key)) record.Set(key, RecordMember(object, key));
    }
    return record;
}

BattleResult ReadBattleResult(std::string_view body) {
    const json object = ParseObject(body);
    BattleResult result;
    result.RaiderId = TextMember(object, "_id");
    // Of the raider's own record, a report can set these four values and no others; each may be
    // absent.
    for (const char* key : {"name", "trophy", "weekly_score", "xp"}) {
        if (object.contains(key)) result.RaiderValues.Set(key, RecordMember(object, key));
    }
    if (object.contains("oppId")) {
        result.VictimId = TextMember(object, "oppId");
        result.Log = ReadNewLogEntry(object, result.RaiderId);
    }
    // Made from the values read, not from the raw body, so another spacing or order of members
    // gives the same digest. `GameOver` uses it to recognise a result sent again.
    const std::string essence = fmt::format("{} {} {} {}", result.RaiderId, result.RaiderValues.ToJson(),
                                            result.VictimId.value_or(""), result.Log.Serialize());
    result.Digest = crypto::ToBase64(crypto::Sha256(crypto::AsBytes(essence)));
    return result;
}

void RequireJsonObject(std::string_view body) {
    ParseObject(body);
}

} // namespace redoubt
