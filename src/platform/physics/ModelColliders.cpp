/*
 * Adds a child object with a box collider for each box of a model's file, under the node that the
 * box names, so that it moves with that node.
 */
#include "platform/physics/ModelColliders.h"

#include "platform/physics/Collider.h"
#include "platform/render/Lighting.h"
#include "platform/render/MaterialType.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {

void AddColliders(ModelInstance& model, int layer) {
    // Having a Lighting is what makes a model count as a level here; other models get no static
    // boxes.
    const bool isLevel = model.Owner().Get<Lighting>() != nullptr;
    model.GetWorld().Build([&] {
        for (const ColliderBox& box : model.Source->Colliders) {
            Object& object = model.Nodes.at(box.Node)->AddChild(box.Tag.empty() ? "Collider" : box.Tag);
            object.SetLayer(layer);
            object.SetLocalPosition(box.Center);
            object.SetLocalRotation(box.Rotation);
            // A joint of a level may still turn.
            object.Add<BoxCollider>(box.Size).IsStatic = isLevel && box.Node == 0;
            // A name that MaterialType does not know leaves the object unmarked.
            if (const auto material = MaterialType::Named(box.Material))
                object.Add<MaterialType>().TypeOfMaterial = *material;
        }
    });
}

} // namespace redoubt
