#pragma once

#include <memory>

#include "platform/outside/PushService.h"

namespace redoubt {

class Journal;
class World;

/// Stands in for the push service: tags and messages go to the journal, and no message ever arrives.
class StandInPush final : public PushService {
public:
    StandInPush(World& world, std::shared_ptr<Journal> journal) : world_(world), journal_(std::move(journal)) {}

    void Start(PushSetUp) override {}
    void SetInFocusDisplay(InFocusDisplay) override {}
    void RequestIds(std::function<void(std::string, std::string)> callback) override;
    void ClearNotifications() override {}
    void SendTag(const std::string& name, const std::string& value) override;
    void Post(const nlohmann::ordered_json& message) override;

private:
    /// Made up at the first launch and kept in the preferences.
    std::string PlayerId();

    World& world_;
    std::shared_ptr<Journal> journal_;
};

} // namespace redoubt
