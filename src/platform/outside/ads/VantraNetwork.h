#pragma once

#include <functional>
#include <map>
#include <string>

namespace redoubt {

enum class VantraShowResult { Failed, Skipped, Finished };

/// A named record of facts about the player.
struct VantraMetaData {
    std::string Name;
    std::map<std::string, std::string> Entries;
};

/// The VantraAds client. It loads by itself and calls back on the main thread.
class VantraNetwork {
public:
    virtual ~VantraNetwork() = default;

    virtual void SetMetaData(const VantraMetaData& data) = 0;
    virtual void Initialize(const std::string& gameId) = 0;
    /// Of the default placement.
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placementId, std::function<void(VantraShowResult)> result) = 0;
};

} // namespace redoubt
