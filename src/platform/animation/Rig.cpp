/*
 * Ties a clip set's nodes to objects found by name below a root, and writes poses to them as
 * differences from a remembered rest. Rebind fills its lists in the clip set's order, so that
 * Apply can use one index for the set, the pose and the objects.
 */
#include "platform/animation/Rig.h"

#include "platform/animation/TwoBoneIk.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

// Searches depth first and skips a switched-off child with everything below it.
Object* FindSwitchedOn(const Object& parent, std::string_view name) {
    for (Object* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (Object* found = child->Name() == name ? child : FindSwitchedOn(*child, name)) return found;
    }
    return nullptr;
}

Object* FindNode(Object& root, std::string_view name) {
    if (name == ".") return &root;
    Object* found = FindSwitchedOn(root, name);
    return found ? found : root.Find(name);
}

} // namespace

Rig::Rig(Object& root, ClipSetPtr clips) : root_(root), clips_(std::move(clips)) {
    Rebind();
}

void Rig::Rebind() {
    // Forgets objects that are gone but keeps the other rests. The model may be in mid-pose now,
    // and reading them anew would make that pose the rest.
    std::erase_if(everFound_, [](const Node& node) { return !node.Target; });
    nodes_.clear();
    for (const ClipSet::Node& node : clips_->Nodes) nodes_.push_back(RestOf(FindNode(root_, node.Name)));
    chainTargets_.clear();
    // A target that is missing or switched off leaves an empty entry, and Apply skips its chain.
    for (const ClipSet::Chain& chain : clips_->Chains) chainTargets_.emplace_back(FindSwitchedOn(root_, chain.Target));
    chainRests_.assign(clips_->Chains.size(), {});
}

Rig::Node Rig::RestOf(Object* object) {
    if (!object) return {};
    for (const Node& node : everFound_)
        if (node.Target.Get() == object) return node;
    return everFound_.emplace_back(
        Node{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
}

void Rig::Apply(const Pose& pose) const {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& rest = nodes_[i];
        Object* object = rest.Target.Get();
        if (!object) continue;
        // Code places the root, so it gets only what the clips mention. A joint is put back whole, so that what code
        // adds to it after the animation does not pile up.
        const ClipSet::Node& node = clips_->Nodes[i];
        const bool isJoint = object != &root_;
        if (isJoint || node.Has(Channel::Offset)) object->SetLocalPosition(rest.Position + pose[i].Offset);
        if (isJoint || node.Has(Channel::Turn)) object->SetLocalRotation(rest.Rotation * pose[i].Turn);
        if (node.Has(Channel::Scale)) object->SetLocalScale(rest.Scale * pose[i].Scale);
    }
    // Limbs come after the loop above, which would otherwise overwrite the joints that they have
    // moved.
    for (size_t i = 0; i < chainTargets_.size(); ++i) {
        const ClipSet::Chain& chain = clips_->Chains[i];
        const auto [upper, middle, end] = chain.Joints;
        if (chainTargets_[i] && nodes_[upper].Target && nodes_[middle].Target && nodes_[end].Target)
            ReachFor(*chainTargets_[i], *nodes_[upper].Target, *nodes_[middle].Target, *nodes_[end].Target, chain.Pole,
                     pose[end].Hold, &chainRests_[i]);
    }
}

void StrikePose(Object& model, const ClipSetPtr& clips, std::string_view clip, float seconds) {
    const Clip& found = clips->Named(clip);
    Pose pose(clips->Nodes.size());
    // LayOver counts in plays: 0.5 seconds into a clip of 2 seconds is 0.25.
    found.LayOver(pose, seconds / found.Length);
    // This new Rig takes the model's present pose for its rest, so a model that is already posed
    // would get the clip on top of that.
    Rig(model, clips).Apply(pose);
}

} // namespace redoubt
