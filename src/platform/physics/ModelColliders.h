#pragma once

namespace redoubt {

class ModelInstance;

/// Gives a spawned model or level the boxes of its file: one child object each, on `layer`, named after the box's tag
/// ("Collider" without one) and marked with its MaterialType. They follow the model when it moves, except a level's,
/// which are static: place a level before this call.
void AddColliders(ModelInstance& model, int layer);

} // namespace redoubt
