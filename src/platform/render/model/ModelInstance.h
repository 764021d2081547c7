#pragma once

#include "platform/render/Material.h"
#include "platform/render/model/Level.h"
#include "platform/scene/Object.h"

namespace redoubt {

/// Sits on the root of a spawned model or level, and ties its objects to the data they were made from.
class ModelInstance : public Component {
public:
    /// The joint or mark of that name, wherever it has been moved since; null when there is none.
    Object* Find(std::string_view name) const;

    ModelPtr Source;
    std::vector<Ref<Object>> Nodes; ///< one for each of `Source->Nodes`
    MaterialPtr Look;               ///< shared by this instance's meshes and by no other instance
};

/// Makes a child of `parent`, named after the model, with one object below it for each joint and mark.
/// `name` is a path below content/models/ without ".json". Throws FileError.
ModelInstance& SpawnModel(Object& parent, const std::string& name, const ColorSwaps& swaps = {});
ModelInstance& SpawnModel(Object& parent, ModelPtr model);

/// The same for content/levels/; the root also gets a `Lighting`, and the scenery casts still shadows.
/// A level may be moved but not turned.
ModelInstance& SpawnLevel(Object& parent, const std::string& name);
ModelInstance& SpawnLevel(Object& parent, const LevelPtr& level);

} // namespace redoubt
