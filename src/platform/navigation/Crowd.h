#pragma once

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>
#include <memory>
#include <optional>

#include "platform/navigation/NavMeshBuilder.h"

namespace redoubt {

/// Detour's side of Navigation: one mesh with its queries and its agents.
struct Crowd {
    /// A point on one of the mesh's polygons.
    struct Place {
        dtPolyRef Polygon = 0;
        Vec3 Point{0};
    };

    /// How far from the mesh an agent or a destination may lie, in metres.
    static constexpr float kReach = 2;

    explicit Crowd(std::unique_ptr<dtNavMesh> mesh);

    std::optional<Place> Nearest(Vec3 point, float reach = kReach) const;

    std::unique_ptr<dtNavMesh> Mesh;
    dtNavMeshQuery Query;
    dtQueryFilter Filter;
    dtCrowd Agents;
};

} // namespace redoubt
