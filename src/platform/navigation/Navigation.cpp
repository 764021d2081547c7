/*
 * Answers walking queries and steers agents on a mesh made from the solids of the chosen layers.
 * Rebuild only drops the old crowd and marks it stale; Current builds the new one for whichever
 * query or update comes first. Query points are snapped to the mesh, and results are then lowered
 * or raised onto the colliders.
 */
#include "platform/navigation/Navigation.h"

#include <algorithm>

#include "platform/navigation/Crowd.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr int kMostPathPolygons = 1024, kMostCorners = 256;
/// The mesh is never farther than this from the ground it stands for.
constexpr float kMeshError = 0.6f;

} // namespace

Navigation::Navigation(World& world) : world_(world) {}

Navigation::~Navigation() = default;

void Navigation::Rebuild(LayerMask ground, LayerMask obstacles) {
    ground_ = ground;
    obstacles_ = obstacles;
    isStale_ = true;
    crowd_.reset();
    for (NavAgent* agent : agents_) agent->slot_ = -1;
}

Crowd* Navigation::Current() {
    // The flag is cleared before building, so there is one attempt per Rebuild: without walkable
    // ground, later calls return null at once.
    if (std::exchange(isStale_, false)) {
        std::vector<Solid> solids;
        for (const Collider* collider : world_.Get<Physics>().Colliders(ground_ | obstacles_))
            solids.push_back(collider->WorldSolid());
        if (auto mesh = BuildNavMesh(solids)) crowd_ = std::make_unique<Crowd>(std::move(mesh));
    }
    return crowd_.get();
}

Vec3 Navigation::OnGround(Vec3 point) const {
    // With 0.6 of error, a point at height 2 is probed from 2.6 down to 1.4. Only ground layers
    // are hit, so obstacles never lift a point; a miss leaves it unchanged.
    const auto hit = world_.Get<Physics>().Raycast(point + kUp * kMeshError, -kUp, 2 * kMeshError, ground_);
    return hit ? Vec3(point.x, hit->Point.y, point.z) : point;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float reach) {
    const Crowd* crowd = Current();
    const auto place = crowd ? crowd->Nearest(point, reach) : std::nullopt;
    return place ? std::optional(OnGround(place->Point)) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    const Crowd* crowd = Current();
    if (!crowd) return {};
    const auto start = crowd->Nearest(from);
    const auto end = crowd->Nearest(to);
    if (!start || !end) return {};

    dtPolyRef polygons[kMostPathPolygons];
    int polygonCount = 0, cornerCount = 0;
    crowd->Query.findPath(start->Polygon, end->Polygon, &start->Point.x, &end->Point.x, &crowd->Filter, polygons,
                          &polygonCount, kMostPathPolygons);
    std::vector<Vec3> corners(kMostCorners);
    crowd->Query.findStraightPath(&start->Point.x, &end->Point.x, polygons, polygonCount, &corners[0].x, nullptr,
                                  nullptr, &cornerCount, kMostCorners);
    corners.resize(static_cast<size_t>(cornerCount));
    for (Vec3& corner : corners) corner = OnGround(corner);
    return corners;
}

bool Navigation::CanReach(Vec3 from, Vec3 to, float tolerance) {
    const std::vector<Vec3> path = FindPath(from, to);
    // Height counts too: a `to` 0.5 above the path's end and 0.6 aside is 0.78 away, beyond the
    // default tolerance.
    return !path.empty() && glm::distance(path.back(), to) <= tolerance;
}

void Navigation::Update() {
    const float dt = world_.Time.Delta;
    if (agents_.empty() || dt <= 0 || !Current()) return;
    for (NavAgent* agent : agents_) {
        // True when another agent's priority number is equal or lower: of 10, 20 and 20, only the
        // first gets false.
        agent->PrepareStep(std::ranges::any_of(agents_, [&](const NavAgent* other) {
            return other != agent && other->AvoidancePriority <= agent->AvoidancePriority;
        }));
    }
    crowd_->Agents.update(dt, nullptr);
    for (NavAgent* agent : agents_) agent->MoveObject();
}

} // namespace redoubt
