/*
 * Ties Detour's query and crowd to one mesh and finds the place on it near a given point.
 */
#include "platform/navigation/Crowd.h"

namespace redoubt {
namespace {

constexpr int kMostSearchNodes = 8192;
constexpr int kMostAgents = 32;
constexpr float kLargestAgentRadius = 1;

} // namespace

Crowd::Crowd(std::unique_ptr<dtNavMesh> mesh) : Mesh(std::move(mesh)) {
    if (dtStatusFailed(Query.init(Mesh.get(), kMostSearchNodes)) ||
        !Agents.init(kMostAgents, kLargestAgentRadius, Mesh.get()))
        throw std::bad_alloc();
}

std::optional<Crowd::Place> Crowd::Nearest(Vec3 point, float reach) const {
    Place place;
    const Vec3 extent(reach);
    Query.findNearestPoly(&point.x, &extent.x, &Filter, &place.Polygon, &place.Point.x);
    // Detour searches a box, whose corners lie beyond reach: 1.9 m off on two axes is about 2.7 m
    // away, too far for a reach of 2.
    return place.Polygon && glm::distance(place.Point, point) <= reach ? std::optional(place) : std::nullopt;
}

} // namespace redoubt
