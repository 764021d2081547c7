#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace redoubt {

/// A message that reached this device.
struct PushNotification {
    std::string Title;
    std::string Content;
};

/// What the push service is started with.
struct PushSetUp {
    std::string AppId;
    std::function<void(const PushNotification&)> Opened;
    std::function<void(const PushNotification&)> Received;
};

/// How a message is shown while the game is in front.
enum class InFocusDisplay { None, Notification };

/// The push-notification service. It calls back on the main thread.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void Start(PushSetUp setUp) = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
    /// Answers in a later frame, and again whenever the ids change.
    virtual void RequestIds(std::function<void(std::string playerId, std::string pushToken)> callback) = 0;
    virtual void ClearNotifications() = 0;
    virtual void SendTag(const std::string& name, const std::string& value) = 0;
    /// A message that the service refuses is dropped.
    virtual void Post(const nlohmann::ordered_json& message) = 0;
};

} // namespace redoubt
