/*
 * Hangs overlay boxes on a spawned model, so that data without geometry of its own shows in a
 * picture. Collider boxes and axes become children of the model's nodes and follow their pose,
 * while covers and bonus points sit in the space of the model's owner.
 */
#include "bake/Marks.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelInstance.h"

namespace redoubt {
namespace {

constexpr Color kAxisColors[] = {Color::Hex(0xFF3030), Color::Hex(0x20E020), Color::Hex(0x2060FF)};
constexpr Color kCollider = Color::Hex(0x20FF60, 0.3f);
constexpr Color kBonus = Color::Hex(0xFFE020);

void AddBox(Object& parent, Vec3 center, Quat rotation, Vec3 size, Color color) {
    Object& object = parent.AddChild("Marker");
    object.SetLocalPosition(center);
    object.SetLocalRotation(rotation);
    const MaterialPtr look = Material::Overlay(color);
    // Colliders, at alpha 0.3, do not get this, so nearer surfaces still hide them.
    look->ThroughWalls = color.A == 1;
    object.Add<MeshRenderer>(MakeBoxMesh(size), look);
}

} // namespace

void ShowMarks(ModelInstance& model, float axisLength) {
    for (const ColliderBox& box : model.Source->Colliders)
        if (box.Tag != "Ground")
            AddBox(*model.Nodes[box.Node], box.Center, box.Rotation, box.Size + axisLength / 30, kCollider);
    for (const CoverSpot& cover : model.Source->Covers) {
        const Quat facing = LookRotation(cover.Forward);
        AddBox(model.Owner(), cover.Position, facing, {0.5f, cover.Crouch ? 0.2f : 1, 0.5f}, kAxisColors[2]);
        AddBox(model.Owner(), cover.Position + cover.Forward * 0.5f, facing, {0.12f, 0.12f, 0.8f}, kAxisColors[2]);
        AddBox(model.Owner(), cover.Peek, facing, Vec3(0.2f), kAxisColors[0]);
    }
    for (const Vec3& point : model.Source->BonusPoints) AddBox(model.Owner(), point, kNoRotation, Vec3(0.8f), kBonus);
    for (const Ref<Object>& node : model.Nodes) {
        for (int axis = 0; axis < 3; ++axis) {
            // The matrix is diagonal, so its column is the axis itself: for y and a length of 0.3
            // it is (0, 0.3, 0). Centred halfway along with size (0.03, 0.33, 0.03), the bar
            // starts at the joint.
            const Vec3 along = glm::mat3(axisLength)[axis];
            AddBox(*node, along / 2.0f, kNoRotation, along + axisLength / 10, kAxisColors[axis]);
        }
    }
}

} // namespace redoubt
