#pragma once

#include <list>

#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/Shot.h"

namespace redoubt::gl {

/// Keeps the shadow maps: one of still things for each lit place, and one of moving things about the camera.
class Shadows {
public:
    explicit Shadows(Resources& resources) : resources_(resources) {}

    /// Draws whichever maps are out of date, and points the shot at them.
    void Prepare(Shot& shot, Stage& stage);
    /// Lets go of the maps of places that no longer exist, but for one that the next place takes over.
    void Sweep();

private:
    struct Still {
        Ref<const Lighting> Place;
        std::optional<ShadowMap> Map;
        std::uint32_t Drawn = 0; ///< a hash of all that the map was drawn from
    };

    const ShadowMap* StillMap(Shot& shot, Stage& stage);
    const ShadowMap* MovingMap(const Shot& shot, Stage& stage);

    Resources& resources_;
    std::list<Still> still_;
    /// At most one, whose place has gone, with its map for the next place.
    std::list<Still> spare_;
    std::optional<ShadowMap> moving_;
};

} // namespace redoubt::gl
