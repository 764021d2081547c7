/*
 * Starts the push service on the first frame, passes this device's push id on to listeners, and
 * posts delayed messages addressed to a single id. OnCreate publishes the instance that both the
 * static post and the id callback go through. The work runs in guarded blocks, so a standard
 * exception ends in one log line and skips the rest of its block.
 */
#include "services/OneSignalManager.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "foundation/CommonDB.h"
#include "foundation/TarnelDebug.h"
#include "platform/outside/Outside.h"
#include "platform/outside/PushService.h"
#include "platform/scene/World.h"
#include "services/Guarded.h"

namespace redoubt {
namespace {

/// As in "Tuesday, 05 June 2029 17:03:09", in English whatever the locale.
std::string LongDate(std::time_t utc) {
    return fmt::format(std::locale::classic(), "{:%A, %d %B %Y %H:%M:%S}", fmt::gmtime(utc));
}

// A message only brings the player back to the game; it carries nothing to act on.
void HandleNotificationOpened(const PushNotification&) {}
void HandleNotificationRecieved(const PushNotification&) {}

} // namespace

void OneSignalManager::OnCreate() {
    Me = this;
}

void OneSignalManager::OnFirstFrame() {
    Guarded("KVX## Unable to Start OneSignal : ", [this] {
        PushService& push = *System<Outside>().Push;
        push.Start({CommonDB::OneSignalId, HandleNotificationOpened, HandleNotificationRecieved});
        push.SetInFocusDisplay(InFocusDisplay::None);
        push.RequestIds([](const std::string& playerId, const std::string& pushToken) {
            // The reply goes through the shared instance and not through a captured `this`; when
            // there is no instance, it is dropped.
            if (Me) Me->HandleUserId(playerId, pushToken);
        });
    });
}

void OneSignalManager::HandleUserId(const std::string& playerID, const std::string& /*pushToken*/) {
    Guarded("KVX## Unable to HandleUserId : ", [&] {
        // These steps share one guarded block, so if clearing throws, the id is not announced to
        // the listeners.
        System<Outside>().Push->ClearNotifications();
        PushIdReceived(playerID);
        TarnelDebug::Log("Player Id is: " + playerID);
    });
}

void OneSignalManager::PostDelayedMessage(const std::string& userId, const std::string& title,
                                          const std::string& content, int delaySecs) {
    if (userId.empty() || !Me) return;
    Guarded("KVX## Unable to PostDelayedMessage : ", [&] {
        nlohmann::ordered_json message;
        message["title"]["en"] = title;
        message["contents"]["en"] = content;
        message["include_player_ids"].push_back(userId);
        // The calendar is cut to whole seconds before the delay is added: 1000.9 with a delay of
        // 60 gives second 1060, written as UTC.
        message["send_after"] = LongDate(static_cast<std::time_t>(Me->Time().Calendar()) + delaySecs);
        Me->System<Outside>().Push->Post(message);
    });
}

} // namespace redoubt
