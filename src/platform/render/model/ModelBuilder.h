#pragma once

#include "platform/render/model/ModelFiles.h"
#include "platform/render/model/Paint.h"

namespace redoubt {

/// Walks the parts of a file, and of the files it uses, into a model.
class ModelBuilder {
public:
    /// With `chunkMetres` above 0, the root's shapes are merged by squares of that size, else into one mesh.
    ModelBuilder(ModelFiles& files, Model& model, float chunkMetres)
        : files_(files), model_(model), chunkMetres_(chunkMetres) {}

    void Build(const ModelFile& file, std::map<std::string, Color> swaps);

private:
    /// What a part inherits.
    struct Context {
        const ModelFile* File;
        const ColorScope* Colors;
        int Node = 0;
        Mat4 ToNode{1};
        Vec3 Flip{1};
        Paint Look;
        bool Solid = false;
        bool Ghost = false; ///< inside a model whose colliders and covers were dropped
        std::string Material;
        std::string Tag;
        int Depth = 0;
    };

    void AddPart(const ModelPart& part, Context context);
    void AddCopy(const ModelPart& part, Context context);
    void AddUsedModel(const JsonField& json, Context context);
    /// Makes the context's place a node, and moves the context into it.
    int EarlierNode(const JsonField& field, Vec3 flip) const;
    void EnterNode(const JsonField& json, Context& context);
    void AddGeometry(const ModelPart& part, const Context& context);
    void AddColliders(const Shape& shape, const Context& context);
    void AddSpots(const JsonField& json, const Context& context);
    static void ReadSolidity(const JsonField& json, Context& context);

    ModelFiles& files_;
    Model& model_;
    float chunkMetres_;
    /// By node and chunk.
    std::map<std::array<int, 3>, Mesh> meshes_;
    int copies_ = 0;
};

} // namespace redoubt
