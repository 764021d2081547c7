/*
 * Answers a request for push ids after a short delay with an id kept in the preferences, and
 * writes tags and messages to the journal.
 */
#include "platform/outside/desktop/StandInPush.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Preferences.h"
#include "platform/outside/desktop/Journal.h"
#include "platform/outside/desktop/StandIns.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr const char* kPlayerIdKey = "StandInPushId";
constexpr float kRegistrationSeconds = 0.5f;

} // namespace

void StandInPush::RequestIds(std::function<void(std::string, std::string)> callback) {
    // The id is looked up when the answer falls due, not when it is asked for.
    world_.Get<StandIns>().Answers.After(kRegistrationSeconds, [this, callback] { callback(PlayerId(), ""); });
}

void StandInPush::SendTag(const std::string& name, const std::string& value) {
    journal_->Append("push_tag", nlohmann::ordered_json::object({{name, value}}));
}

void StandInPush::Post(const nlohmann::ordered_json& message) {
    journal_->Append("push_message", message);
}

std::string StandInPush::PlayerId() {
    Preferences& preferences = world_.Get<Preferences>();
    if (!preferences.HasKey(kPlayerIdKey))
        preferences.SetString(kPlayerIdKey, fmt::format("stand-in-{:016x}", world_.Rng.Next()));
    return preferences.GetString(kPlayerIdKey);
}

} // namespace redoubt
