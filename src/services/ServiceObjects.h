#pragma once

#include <string>

namespace redoubt {

class Object;
class OneSignalManager;
class VideoADManager;
class World;

/// What a build tells the services.
struct ServiceSettings {
    bool TestADUnits = false;
    std::string FabricID = "placeholder";
    std::string DeveloperPage = "https://example.com/redoubt/our-games";
};

/// What the start-up needs of the services' objects.
struct ServiceObjects {
    /// One of the main objects: it must stay switched off from before its first frame until the database has loaded.
    Object& MainObject;
    VideoADManager& AdManager;
    OneSignalManager& Push;
};

/// The template of the bridge, the tag store, the starters and the ad mediation. All survive scene loads.
/// The world's outside services must be connected first.
ServiceObjects BuildServiceObjects(World& world, const ServiceSettings& settings = {});

} // namespace redoubt
