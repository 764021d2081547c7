/*
 * Asks the server for things other than the player's record: the time, database files, the leader
 * board, the defence logs and the week's state. Each method queues a packet and returns at once;
 * what follows happens in the packet's callback. Some replies go to the caller untouched, while
 * others are stored here first. A new week also resets the weekly score and sends that change to
 * the server.
 */
#include "foundation/CommonDB.h"
#include "game/Account.h"
#include "game/PacketManager.h"
#include "game/net/ServerTime.h"
#include "game/operations/Ledger.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"

namespace redoubt {

using namespace ledger;

namespace {

// Remembers on the device which week the score was last reset for.
constexpr const char* kWeekKey = "WeekCompUID";

/// From now on the game clock reads the server's time, less half the round trip, plus the app's running time.
void SetGameClock(double serverTime, double deviceTime, double roundTrip) {
    // The device's own time cancels out, so a wrong calendar does no harm while the server
    // answers. Device time 1010, server time 1000 and a round trip of 4 give a lead of 8 and a
    // start at 1006, hence a difference of -998.
    const auto deviceLead = static_cast<std::int64_t>(deviceTime - serverTime - roundTrip / 2);
    const auto askedAt = static_cast<std::int64_t>(deviceTime - roundTrip);
    GameManager::ServerClientTimeDifference = Sum(deviceLead, -askedAt);
}

// The logs are replaced only after the whole text has been read, so a damaged text leaves the old
// ones in place.
void ReadDefenceLogs(const std::string& text) {
    try {
        Player().defence_logs = DeserializeItems(text, GameClient().defence_logs);
    } catch (const RecordError& error) {
        TarnelDebug::LogError(Format("The defence logs cannot be read: {0}", error.what()));
    }
}

void ReadWeekInfo(const std::string& text) {
    const std::vector<std::string_view> parts = SplitViews(text, ',');
    if (parts.size() < 3) throw ParseError("the week's state needs three numbers");
    // All three are parsed before the first is stored, so a bad number cannot leave a mix of two
    // states.
    const int condition = ParseInt(parts[0]), finishTime = ParseInt(parts[1]), uid = ParseInt(parts[2]);
    CommonDB::WeekCompCondition = condition;
    CommonDB::WeekCompFinishTime = finishTime;
    CommonDB::WeekCompUID = uid;

    Preferences& prefs = PacketManager::Me->System<Preferences>();
    // The score is reset once for each change of week: with 7 remembered, a reply of uid 8 clears
    // it, and the next reply with 8 stops here.
    if (prefs.GetInt(kWeekKey) == uid) return;
    prefs.SetInt(kWeekKey, uid);
    Player().weekly_score = 0;
    PacketManager::ClientUpdate({"weekly_score"});
}

} // namespace

void PacketManager::Ping(std::function<void(bool)> callBack) {
    // Counted from queueing, so time spent waiting in the queue is part of the round trip.
    const double queuedAt = Me->Time().RealExact;
    AddPacket({.Url = "ping", .Callback = [queuedAt, callBack = std::move(callBack)](const Reply& reply) {
                   const Clock& clock = Me->Time();
                   const std::optional<double> serverTime = reply ? ParseServerTime(*reply) : std::nullopt;
                   // Without a usable server time the device's calendar takes its place, and the
                   // caller is told false.
                   SetGameClock(serverTime.value_or(clock.Calendar()), clock.Calendar(), clock.RealExact - queuedAt);
                   if (callBack) callBack(serverTime.has_value());
               }});
}

void PacketManager::GetCommonDB(const std::string& dbName, ReplyCallback callback) {
    AddPacket({.Url = "files/" + dbName, .Callback = std::move(callback)});
}

void PacketManager::LeaderBoard(int lbNum, ReplyCallback callBack) {
    AddPacket({.PType = PacketType::Online,
               .Url = Format("leader_board/{0}/{1}/{2}", lbNum, MaxLeaderBoardUsers, Account::MainId()),
               .Callback = std::move(callBack)});
}

void PacketManager::LoadDefenceLog(std::function<void()> callBack) {
    AddPacket({.PType = PacketType::Online,
               .Url = "static/defenceLogs",
               .ExtraInfo = Format("_id={0}", Account::MainId()),
               .Callback = [callBack = std::move(callBack)](const Reply& reply) {
                   if (reply) ReadDefenceLogs(*reply);
                   if (callBack) callBack();
               }});
}

void PacketManager::LoadWeekComp(std::function<void()> callBack) {
    AddPacket({.PType = PacketType::Online,
               .Url = "static/weekInfo",
               .Callback = [callBack = std::move(callBack)](const Reply& reply) {
                   // Without a reply the caller hears nothing, unlike in `LoadDefenceLog`, which
                   // calls back either way.
                   if (!reply) return;
                   ReadWeekInfo(*reply);
                   if (callBack) callBack();
               }});
}

void PacketManager::EventLoad() {
    AddPacket({.Url = "events"});
}

} // namespace redoubt
