#pragma once

#include <vector>

#include "platform/animation/ClipSet.h"
#include "platform/animation/TwoBoneIk.h"
#include "platform/core/Ref.h"

namespace redoubt {

class Object;

/// A clip set's nodes, found by name below an object. A node's pose when it is first found is its rest.
class Rig {
public:
    Rig(Object& root, ClipSetPtr clips);

    /// Finds the nodes again, after parts were added or switched. Of two with one name the one switched on counts.
    void Rebind();
    /// Null when the model lacks the node.
    const Object* NodeObject(size_t node) const { return nodes_[node].Target.Get(); }
    /// Moves the nodes, and then lets the limbs reach for their targets.
    void Apply(const Pose& pose) const;

private:
    struct Node {
        Ref<Object> Target;
        Vec3 Position{0};
        Quat Rotation = kNoRotation;
        Vec3 Scale{1};
    };

    Node RestOf(Object* object);

    Object& root_;
    ClipSetPtr clips_;
    std::vector<Node> nodes_, everFound_;
    std::vector<Ref<Object>> chainTargets_;
    /// One for each chain.
    mutable std::vector<LimbRest> chainRests_;
};

/// Freezes a model at rest into a clip's pose, `seconds` into it. Throws std::invalid_argument for an unknown clip.
void StrikePose(Object& model, const ClipSetPtr& clips, std::string_view clip, float seconds = 0);

} // namespace redoubt
