#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// Starts the push service and schedules messages to players. Its first frame needs the game database.
class OneSignalManager : public Component {
public:
    /// Asks for one message to a push id, `delaySecs` from now. An empty id sends nothing; a failure is logged.
    static void PostDelayedMessage(const std::string& userId, const std::string& title, const std::string& content,
                                   int delaySecs);

    void HandleUserId(const std::string& playerID, const std::string& pushToken);

    /// This device's push id, to be stored as the record's `notif_id` and sent to the server. Raised in every launch.
    Signal<const std::string&> PushIdReceived;

    static inline Ref<OneSignalManager> Me;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace redoubt
