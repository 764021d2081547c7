#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Layer.h"

namespace redoubt {

class NavAgent;
class World;
struct Crowd;

/// Where people can walk in a world, and the agents that do.
class Navigation {
public:
    explicit Navigation(World& world);
    ~Navigation();

    /// Takes the colliders on these layers as the ground and its obstacles. The mesh is built at its next use, from
    /// the colliders as they stand then, and stays until this is called again. Agents keep their destinations.
    void Rebuild(LayerMask ground, LayerMask obstacles = 0);

    /// The walkable point nearest to `point`, if one lies within `reach` metres.
    std::optional<Vec3> NearestPoint(Vec3 point, float reach = 2);
    /// The corners of the shortest walk, both ends included. When `to` cannot be reached the walk ends as near to it as
    /// it can. Empty when either end is far from any walkable ground.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    /// Whether a walk from `from` ends within `tolerance` metres of `to`.
    bool CanReach(Vec3 from, Vec3 to, float tolerance = 0.75f);

    /// Steers the agents through one frame.
    void Update();

private:
    friend class NavAgent;

    /// Null while there is no walkable ground.
    Crowd* Current();
    /// The mesh floats a little above the colliders; this is the point on them.
    Vec3 OnGround(Vec3 point) const;

    World& world_;
    LayerMask ground_ = 0, obstacles_ = 0;
    bool isStale_ = false;
    std::unique_ptr<Crowd> crowd_;
    std::vector<NavAgent*> agents_;
};

} // namespace redoubt
