#pragma once

namespace redoubt {

class ModelInstance;

/// Shows what is otherwise unseen: colliders in green, covers in blue with their exposed points in red, bonus points
/// in yellow, and each joint and mark as three axes (x red, y green, z blue) of `axisLength` metres.
void ShowMarks(ModelInstance& model, float axisLength);

} // namespace redoubt
