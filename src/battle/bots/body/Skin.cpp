/*
 * Loads a model when it is first switched on, spreads its nodes over a skeleton, and from then on
 * only switches the pieces.
 */
#include "battle/bots/body/Skin.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/scene/World.h"

namespace redoubt {

Skin::Skin(Object& skeleton, std::string model) : skeleton_(skeleton), model_(std::move(model)) {}

void Skin::SetActive(bool active) {
    if (active && pieces_.empty()) MakePieces();
    for (const Ref<Object>& piece : pieces_) piece->SetActive(active);
}

void Skin::MakePieces() {
    const ModelPtr model = skeleton_->GetWorld().Get<ModelLibrary>().LoadModel(model_);
    const auto look = std::make_shared<Material>();
    std::vector<Object*> places;
    for (const ModelNode& node : model->Nodes) {
        Object* joint = node.Parent < 0 ? skeleton_.Get() : skeleton_->Find(node.Name);
        // A node with no joint of its name hangs from its parent's piece and keeps its own local
        // pose. Parents must precede their children in Nodes, because places is indexed by node
        // number.
        Object& piece = (joint ? joint : places[node.Parent])->AddChild("Piece");
        if (!joint) {
            piece.SetLocalPosition(node.Position);
            piece.SetLocalRotation(node.Rotation);
        }
        places.push_back(&piece);
        pieces_.emplace_back(piece);
        // Skipped only after the piece is stored, so that places stays in step with Nodes.
        if (node.Hidden) continue;
        for (const MeshPtr& mesh : node.Meshes) piece.Add<MeshRenderer>(mesh, look);
    }
}

} // namespace redoubt
