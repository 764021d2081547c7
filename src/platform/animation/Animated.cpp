/*
 * Keeps a component on its world's list of running animations while it is enabled, and supplies
 * the rig and the rest pose that derived players fill and apply.
 */
#include "platform/animation/Animated.h"

#include "platform/animation/Animations.h"
#include "platform/scene/World.h"

namespace redoubt {

void Animated::Rebind() {
    if (rig_) rig_->Rebind();
}

void Animated::OnEnable() {
    System<Animations>().running_.push_back(this);
}

void Animated::OnDisable() {
    std::erase(System<Animations>().running_, this);
}

Rig& Animated::GetRig() {
    return rig_ ? *rig_ : rig_.emplace(Owner(), clips_);
}

Pose& Animated::FreshPose() {
    pose_.assign(clips_->Nodes.size(), {});
    return pose_;
}

} // namespace redoubt
