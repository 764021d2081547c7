/*
 * Walks a file's tree of parts and writes nodes, meshes, colliders, lamps and spots into the
 * model. A Context passed by value carries what parts inherit, so a change made for one part
 * reaches its children but not its siblings. Each placement of a part becomes a copy, which may
 * open a new node, add its own content and then descend into a used model and its child parts.
 * Shapes collect in meshes_ and reach the nodes only when Build has finished the walk.
 */
#include "platform/render/model/ModelBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MaterialType.h"
#include "platform/render/Noise.h"
#include "platform/render/model/Reading.h"

namespace redoubt {
namespace {

constexpr int kDeepestNesting = 24;
constexpr int kMostCopies = 300000;
/// Scenery beyond this many chunks from the middle shares the outermost ones.
constexpr int kFarthestChunk = 4;
const Vec3 kDefaultPeek{0, 1.5f, 0};

/// The rotation nearest to the axes of `transform`, once those that `flip` names are turned round.
Quat RotationOf(const Mat4& transform, Vec3 flip) {
    // A mirrored set of axes is no rotation, so the flip is undone first; x follows from the other
    // two.
    return LookRotation(glm::normalize(Vec3(transform[2])) * flip.z, glm::normalize(Vec3(transform[1])) * flip.y);
}

/// The name that a joint has in a copy whose axes `flip` turns round.
std::string SidedName(std::string name, Vec3 flip) {
    // Two mirrors make a turn, so only an odd number of them swaps sides: "ArmLeft" becomes
    // "ArmRight" and "HandL" becomes "HandR".
    if (flip.x * flip.y * flip.z > 0) return name;
    if (const auto at = name.find("Left"); at != name.npos) return name.replace(at, 4, "Right");
    if (const auto at = name.find("Right"); at != name.npos) return name.replace(at, 5, "Left");
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

} // namespace

void ModelBuilder::Build(const ModelFile& file, std::map<std::string, Color> swaps) {
    model_.Nodes.push_back({.Data = file.Data});
    const ColorScope colors{files_.Palette(), file.Colors, std::move(swaps)};
    for (const ModelPart& part : file.Parts) AddPart(part, {&file, &colors});
    for (auto& [key, mesh] : meshes_)
        if (!mesh.Pieces.empty()) model_.Nodes[key[0]].Meshes.push_back(std::make_shared<Mesh>(std::move(mesh)));
}

void ModelBuilder::AddPart(const ModelPart& part, Context context) {
    context.Look = context.Look.With(part.Json, *context.Colors);
    ReadSolidity(part.Json, context);
    const Mat4 parent = context.ToNode;
    const Vec3 parentFlip = context.Flip;
    for (const Placement& placement : part.Placements) {
        // Counted over the whole build, because nested copies multiply: 1000 copies of a part that
        // holds 300 copies of another make 301000 and fail.
        if (++copies_ > kMostCopies) part.Json.Fail("too many parts in all");
        context.ToNode = parent * placement.Transform;
        context.Flip = parentFlip * placement.Flip;
        if (part.Json.Has("onto")) {
            context.Node = EarlierNode(part.Json["onto"], context.Flip);
            // The placement is now relative to the named node, so the parent's place is dropped
            // and only its mirroring kept. `parent` itself stays unchanged for the next placement.
            context.ToNode = glm::scale(Mat4(1), parentFlip) * placement.Transform;
        }
        AddCopy(part, context);
    }
}

void ModelBuilder::AddCopy(const ModelPart& part, Context context) {
    const JsonField& json = part.Json;
    // Must come first, since it moves the context into the new node and all that follows is stored
    // relative to that.
    if (json.Has("joint") || json.Has("mark") || json.Has("particles")) EnterNode(json, context);
    if (!part.Form.Faces.empty()) AddGeometry(part, context);
    if (!context.Ghost && (context.Solid || json.Has("collider"))) AddColliders(part.Form, context);
    AddSpots(json, context);
    if (json.Has("model")) AddUsedModel(json, context);
    for (const ModelPart& child : part.Parts) AddPart(child, context);
}

void ModelBuilder::AddUsedModel(const JsonField& json, Context context) {
    if (++context.Depth > kDeepestNesting) json["model"].Fail("a model cannot contain itself");
    const auto name = json["model"].As<std::string>();
    const auto def = context.File->Defs.find(name);
    const bool isDef = def != context.File->Defs.end();
    if (!isDef && !FileExists(files_.PathOf(name))) json["model"].Fail("there is no model \"" + name + "\"");
    if (!isDef) context.File = &files_.Load(name);

    // Starts with the swaps already in force. The colours given beside `model` are resolved in the
    // scope of the part that uses it, not in that of the used file. This scope has to outlive the
    // loop below, as the context points to it.
    ColorScope colors{files_.Palette(), context.File->Colors, context.Colors->Swaps};
    if (json.Has("colors"))
        for (const auto& [from, to] : json["colors"].Members()) colors.Swaps[from] = context.Colors->Resolve(to);
    context.Colors = &colors;
    for (const ModelPart& part : isDef ? std::span(&def->second, 1) : std::span(context.File->Parts))
        AddPart(part, context);
}

int ModelBuilder::EarlierNode(const JsonField& field, Vec3 flip) const {
    const std::string name = SidedName(field.As<std::string>(), flip);
    const int node = model_.Find(name);
    if (node < 0) field.Fail("no joint or mark \"" + name + "\" comes before this part");
    return node;
}

void ModelBuilder::EnterNode(const JsonField& json, Context& context) {
    const auto particles = json.Get<std::string>("particles", "");
    const std::string name = json.Get("joint", json.Get("mark", particles));
    const ModelNode node{.Name = SidedName(name, context.Flip),
                         .Parent = context.Node,
                         .Position = context.ToNode[3],
                         .Rotation = RotationOf(context.ToNode, context.Flip),
                         .Hidden = json.Get("hidden", false),
                         .Spin = json.Get("spin", Vec3(0)),
                         .Particles = particles,
                         .Data = ReadProperties(json)};
    // Takes the node's position and rotation out of the transform, so what remains is scale and
    // mirroring, which go into the shapes. A place at (1, 2, 0) scaled by 2 leaves a scale of 2 at
    // the node's origin.
    context.ToNode = glm::translate(glm::mat4_cast(glm::conjugate(node.Rotation)), -node.Position) * context.ToNode;
    context.Node = static_cast<int>(model_.Nodes.size());
    model_.Nodes.push_back(node);
}

void ModelBuilder::AddGeometry(const ModelPart& part, const Context& context) {
    const Vec3 place = context.ToNode[3];
    const auto chunk = [&](float metres) {
        if (chunkMetres_ <= 0 || context.Node != 0) return 0;
        // Chunks run from -4 to 3. With squares of 50 m, x = -10 falls in -1 and x = 260 in 5,
        // which is clamped to 3. The part's origin decides, so a shape is never split.
        return Clamp(FloorToInt(metres / chunkMetres_), -kFarthestChunk, kFarthestChunk - 1);
    };
    Mesh& mesh = meshes_[{context.Node, chunk(place.x), chunk(place.z)}];
    AddShape(mesh, part.Form, context.ToNode, context.Look, HashMix(part.Json.Get("seed", 0), place));
    mesh.EndPiece();
}

void ModelBuilder::AddColliders(const Shape& shape, const Context& context) {
    for (const Mat4& solid : shape.Solids) {
        const Mat4 box = context.ToNode * solid;
        const Vec3 size(glm::length(box[0]), glm::length(box[1]), glm::length(box[2]));
        // The lengths of the axes are the box's edges, so one flattened to nothing is skipped.
        // Mirroring needs no flip here, because a mirrored box is the same box.
        if (size.x * size.y * size.z > 0)
            model_.Colliders.push_back(
                {context.Node, box[3], size, RotationOf(box, Vec3(1)), context.Material, context.Tag});
    }
}

void ModelBuilder::AddSpots(const JsonField& json, const Context& context) {
    if (json.Has("light"))
        model_.Lights.push_back({context.Node, context.ToNode[3], context.Look.Base, ReadPositive(json["light"]),
                                 json.Get("intensity", 1.0f)});
    if (json.Get("bonus", false)) model_.BonusPoints.emplace_back(model_.NodeToRoot(context.Node) * context.ToNode[3]);
    if (!json.Has("cover") || context.Ghost) return;
    const auto stance = json["cover"].As<std::string>();
    if (stance != "Stand" && stance != "Crouch") json["cover"].Fail(R"(expected "Stand" or "Crouch")");
    // Covers and bonus points are stored in the root's space, unlike lamps, which keep their node.
    // The forward axis is normalized because scale would stretch it.
    const Mat4 toRoot = model_.NodeToRoot(context.Node) * context.ToNode;
    model_.Covers.push_back(
        {toRoot[3], Normalized(Vec3(toRoot[2])), toRoot * Vec4(json.Get("peek", kDefaultPeek), 1), stance == "Crouch"});
}

void ModelBuilder::ReadSolidity(const JsonField& json, Context& context) {
    context.Tag = json.Get("tag", context.Tag);
    if (!json.Has("solid")) return;
    const JsonField solid = json["solid"];
    context.Solid = solid.IsText() || solid.As<bool>();
    // Once set, this holds for everything inside the used model, whatever `solid` says there. On a
    // part without `model`, false is only a default that children may override.
    context.Ghost |= !context.Solid && json.Has("model");
    if (!solid.IsText()) return;
    context.Material = solid.As<std::string>();
    if (!MaterialType::Named(context.Material)) solid.Fail("unknown material");
}

} // namespace redoubt
