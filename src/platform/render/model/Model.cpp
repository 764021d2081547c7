/*
 * Answers questions about a loaded model without changing it. Nodes refer to their parents by
 * index, and a parent comes before its children, which lets Bounds settle everything in one pass.
 */
#include "platform/render/model/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace redoubt {
namespace {

template <class T>
T EntryOr(const ModelProperties& properties, std::string_view name, T fallback) {
    // The type must match exactly: a number asked for as text gives the fallback, as does a
    // missing entry.
    const auto entry = properties.Entries.find(name);
    const T* value = entry == properties.Entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

} // namespace

float ModelProperties::Number(std::string_view name, float fallback) const {
    return EntryOr(*this, name, fallback);
}

std::string ModelProperties::Text(std::string_view name, std::string_view fallback) const {
    return EntryOr(*this, name, std::string(fallback));
}

std::vector<float> ModelProperties::Numbers(std::string_view name) const {
    return EntryOr(*this, name, std::vector<float>());
}

int Model::Find(std::string_view nodeName) const {
    const auto node = std::ranges::find(Nodes, nodeName, &ModelNode::Name);
    return node == Nodes.end() ? -1 : static_cast<int>(node - Nodes.begin());
}

Mat4 Model::NodeToRoot(int node) const {
    // Climbs from the node to the root, putting each parent's transform in front. The root's own
    // position and rotation are not applied, so 0 and -1 both give the identity.
    Mat4 transform(1);
    for (; node > 0; node = Nodes.at(node).Parent)
        transform = glm::translate(Mat4(1), Nodes.at(node).Position) * glm::mat4_cast(Nodes[node].Rotation) * transform;
    return transform;
}

MeshBounds Model::Bounds() const {
    MeshBounds bounds;
    std::vector<bool> hidden;
    for (const ModelNode& node : Nodes) {
        // `hidden` has one entry for each node already visited, so its size is the current index.
        // A hidden parent hides all below it.
        const Mat4 toRoot = NodeToRoot(static_cast<int>(hidden.size()));
        hidden.push_back(node.Hidden || (node.Parent >= 0 && hidden[node.Parent]));
        if (hidden.back()) continue;
        for (const MeshPtr& mesh : node.Meshes) bounds.Add(mesh->Bounds, toRoot);
    }
    return bounds;
}

int Model::TriangleCount() const {
    std::size_t count = 0;
    for (const ModelNode& node : Nodes)
        for (const MeshPtr& mesh : node.Meshes) count += mesh->Triangles.size();
    return static_cast<int>(count);
}

} // namespace redoubt
