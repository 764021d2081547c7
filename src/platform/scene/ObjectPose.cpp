/*
 * Stores poses relative to the parent and works out world poses on demand. A setter that changes a
 * value marks the subtree stale, and the next read recalculates through the parents. World setters
 * convert to local values first.
 */
#include "platform/scene/Object.h"

namespace redoubt {

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    return glm::inverse(glm::mat3(Matrix())) * (world - Position());
}

void Object::MarkMoved() {
    // A stale object has only stale ones below, since refreshing any of them refreshes it too, so
    // the walk can stop here.
    if (std::exchange(poseIsStale_, true)) return;
    for (Object* child : children_) child->MarkMoved();
}

void Object::WorkOutPose() const {
    poseIsStale_ = false;
    matrix_ = glm::mat4_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= localScale_[axis];
    matrix_[3] = Vec4(localPosition_, 1);
    rotation_ = localRotation_;
    scale_ = localScale_;
    if (!parent_) return;
    // Matrix() refreshes the parent, so it must come before the direct reads of its rotation_ and
    // scale_.
    matrix_ = parent_->Matrix() * matrix_;
    rotation_ = parent_->rotation_ * rotation_;
    scale_ = parent_->scale_ * scale_;
}

} // namespace redoubt
