/*
 * Turns loaded model data into live scene objects. The overloads that take a name get the data
 * from the world's ModelLibrary and pass it to the overloads that build. SpawnModel makes one
 * object per data node, all sharing one new material, then hangs the lamps on them. SpawnLevel
 * goes through SpawnModel too, and afterwards adds lighting and marks the still scenery.
 */
#include "platform/render/model/ModelInstance.h"

#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/model/ModelLibrary.h"

namespace redoubt {
namespace {

/// Turns its object for ever, as a radar dish or a fan does.
class Spinner : public Component {
public:
    explicit Spinner(Vec3 degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

    void Update() override {
        // Multiplying on the right turns the object about its own axes, whatever its tilt.
        // Normalizing each time keeps rounding errors from building up in the rotation.
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(degreesPerSecond_ * Time().Delta)));
    }

private:
    Vec3 degreesPerSecond_;
};

void Furnish(Object& object, const ModelNode& node, const MaterialPtr& look) {
    object.SetLocalPosition(node.Position);
    object.SetLocalRotation(node.Rotation);
    object.SetActive(!node.Hidden);
    for (const MeshPtr& mesh : node.Meshes) object.Add<MeshRenderer>(mesh, look);
    if (node.Spin != Vec3(0)) object.Add<Spinner>(node.Spin);
    if (!node.Particles.empty()) object.Add<ParticleSystem>(node.Particles);
}

void AddLamp(Object& parent, const ModelLight& light) {
    Object& object = parent.AddChild("Light");
    object.SetLocalPosition(light.Position);
    auto& lamp = object.Add<PointLight>();
    lamp.Tint = light.Tint;
    lamp.Range = light.Range;
    lamp.Intensity = light.Intensity;
}

} // namespace

// An index into `Source->Nodes` is valid in `Nodes` too, because SpawnModel fills both in the same
// order.
Object* ModelInstance::Find(std::string_view name) const {
    const int node = Source->Find(name);
    return node < 0 ? nullptr : Nodes[node].Get();
}

ModelInstance& SpawnModel(Object& parent, const std::string& name, const ColorSwaps& swaps) {
    return SpawnModel(parent, parent.GetWorld().Get<ModelLibrary>().LoadModel(name, swaps));
}

ModelInstance& SpawnModel(Object& parent, ModelPtr model) {
    Object& root = parent.AddChild(model->Name);
    auto& instance = root.Add<ModelInstance>();
    instance.Source = std::move(model);
    instance.Look = std::make_shared<Material>();
    for (const ModelNode& node : instance.Source->Nodes) {
        // Nodes without a parent share the root object. A parent has to come before its children
        // in the data, or `at` throws.
        instance.Nodes.emplace_back(node.Parent < 0 ? root : instance.Nodes.at(node.Parent)->AddChild(node.Name));
        Furnish(*instance.Nodes.back(), node, instance.Look);
    }
    for (const ModelLight& light : instance.Source->Lights) AddLamp(*instance.Nodes.at(light.Node), light);
    return instance;
}

ModelInstance& SpawnLevel(Object& parent, const std::string& name) {
    return SpawnLevel(parent, parent.GetWorld().Get<ModelLibrary>().LoadLevel(name));
}

ModelInstance& SpawnLevel(Object& parent, const LevelPtr& level) {
    ModelInstance& instance = SpawnModel(parent, level);
    auto& lighting = instance.Owner().Add<Lighting>();
    lighting.Air = level->Air;
    lighting.GroundMap = level->GroundMap;
    lighting.ShadowBounds = level->ShadowBounds;
    // Anything under a Spinner keeps its default shadow mode, since a still shadow would not
    // follow it.
    for (MeshRenderer* renderer : instance.Owner().GetAllInChildren<MeshRenderer>())
        if (!renderer->Owner().GetInParents<Spinner>()) renderer->Casts = MeshRenderer::Shadow::Still;
    return instance;
}

} // namespace redoubt
