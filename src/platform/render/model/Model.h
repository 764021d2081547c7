#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/render/Mesh.h"

namespace redoubt {

/// The free "data" of a file, joint or mark. A getter gives its fallback when the entry is absent or of another type.
struct ModelProperties {
    float Number(std::string_view name, float fallback = 0) const;
    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    std::vector<float> Numbers(std::string_view name) const;

    std::map<std::string, std::variant<float, std::string, std::vector<float>>, std::less<>> Entries;
};

/// The root, a joint or a mark: what becomes an object. Scale is baked into the meshes, so objects keep scale 1.
struct ModelNode {
    std::string Name;
    int Parent = -1; ///< index of an earlier node; -1 for the root
    Vec3 Position{}; ///< in the parent's space, as is the rotation
    Quat Rotation{1, 0, 0, 0};
    std::vector<MeshPtr> Meshes; ///< at most one, except at the root of a level
    bool Hidden = false;
    Vec3 Spin{};           ///< degrees a second
    std::string Particles; ///< a preset's name, or empty
    ModelProperties Data;
};

/// A box in the space of node `Node`.
struct ColliderBox {
    int Node = 0;
    Vec3 Center{};
    Vec3 Size{}; ///< whole edge lengths
    Quat Rotation{1, 0, 0, 0};
    std::string Material; ///< the name of a `MaterialTypeEnum` value, or empty
    std::string Tag;      ///< free; a level's ground has "Ground"
};

/// A lamp in the space of node `Node`.
struct ModelLight {
    int Node = 0;
    Vec3 Position{};
    Color Tint{1, 1, 1, 1};
    float Range = 0;
    float Intensity = 1;
};

/// A place to take cover, in the space of the root.
struct CoverSpot {
    Vec3 Position{};
    Vec3 Forward{}; ///< toward the enemy
    Vec3 Peek{};    ///< the exposed point
    bool Crouch = false;
};

/// A loaded model: plain data that needs no window. docs/content.md describes the file.
struct Model {
    /// The index of the first node of that name, or -1.
    int Find(std::string_view nodeName) const;
    /// From the space of a node at rest to that of the root.
    Mat4 NodeToRoot(int node) const;
    /// Round all that shows at rest.
    MeshBounds Bounds() const;
    int TriangleCount() const;

    std::string Name;
    std::vector<ModelNode> Nodes; ///< the root first
    std::vector<ColliderBox> Colliders;
    std::vector<ModelLight> Lights;
    std::vector<CoverSpot> Covers;
    std::vector<Vec3> BonusPoints;
};

using ModelPtr = std::shared_ptr<const Model>;

/// Colour names of a model or of the palette, each with the colour to use in its place: {{"accent", "red"}}.
using ColorSwaps = std::map<std::string, std::string>;

} // namespace redoubt
