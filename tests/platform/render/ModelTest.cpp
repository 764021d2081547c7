/*
 * Writes small model files into a temporary folder, loads them through ModelLibrary and checks the
 * meshes, nodes, colliders and covers that come out, or the error. A test hands over just the
 * parts as JSON, and the fixture wraps them into a model named thing beside a palette of two
 * colours. Many expected numbers come from plain geometry, such as volumes and mirrored places, so
 * they hold however a surface is cut into triangles. The last test loads the shipped models and
 * levels instead.
 */
#include <gtest/gtest.h>

#include "platform/render/model/ModelLibrary.h"
#include "support/Near.h"

namespace redoubt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Positive only if the surface is closed and faces outward; taken from an odd point so that a hole shows.
float VolumeOf(const Mesh& mesh, bool coarse) {
    // Adds up signed tetrahedra between the triangles and the point (3, 5, 7). On a closed surface
    // the choice of point cancels out, while a triangle turned inward counts with the wrong sign
    // and spoils the sum.
    float volume = 0;
    for (const Mesh::Piece& piece : mesh.Pieces)
        for (const Mesh::Triangle& triangle : mesh.TrianglesOf(piece, coarse)) {
            const auto corner = [&](int i) { return mesh.Vertices[triangle.Corners[i]].Position - Vec3(3, 5, 7); };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    return volume;
}

class ModelTest : public testing::Test {
protected:
    // The folder is declared further down, but members are set up before this body runs, so its
    // path is ready.
    ModelTest() { WriteFile(folder / "palette.json", R"({"red": "#FF0000", "blue": "#0000FF"})"); }

    // Each call overwrites thing.json and reads it with a new ModelLibrary, so one test can load
    // several variants in turn. The colour own stands for red until swaps replaces it.
    ModelPtr Load(const std::string& parts, const ColorSwaps& swaps = {}) {
        WriteFile(folder / "models/thing.json", R"({"colors": {"own": "red"}, "parts": [)" + parts + "]}");
        return ModelLibrary(folder.Location()).LoadModel("thing", swaps);
    }

    TemporaryFolder folder;
};

TEST_F(ModelTest, SolidShapesAreClosedAndFaceOutwardEvenInAMirror) {
    struct Solid {
        std::string Shape;
        float Volume;
        // Left out, it equals Volume, which is near enough for a bevel as small as 0.02 too.
        float CoarseVolume = Volume; ///< without its bevels
    };
    // The volumes follow from the sizes: a cylinder of radius 1 and height 2 has 2 pi, the cone a
    // third of 3 pi, the tube 0.25 pi times a length of 8. The two L shapes, 3 in area and 2 deep,
    // list their corners in opposite directions, and both must face outward.
    const Solid shapes[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [2, 2, 2], "bevel": 0.1)", 7.89f, 8},
        {R"("cylinder": [1, 2], "sides": 64, "bevel": 0.1)", 6.22f, 2 * kPi},
        {R"("box": [2, 1, 4], "taper": [1, 0], "axis": "z")", 4},
        {R"("cylinder": [1, 2], "sides": 64, "axis": "x")", 2 * kPi},
        {R"("cylinder": [1, 3], "top": 0, "sides": 64)", kPi},
        {R"("sphere": 1, "sides": 64, "half": true, "smooth": true)", 2 * kPi / 3},
        {R"("loft": [[2, 1, 1, 5, 5], [0, 1, 1]])", 2},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "axis": "x")", 6},
        {R"("extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2, "bevel": 0.02)", 6},
        {R"("tube": [[0, 0, 0], [0, -4, 0], [4, -4, 0]], "radius": 0.5, "sides": 64)", 2 * kPi},
        {R"("box": [2, 2, 2], "jitter": 0.002)", 8},
    };
    for (const auto& [shape, volume, coarseVolume] : shapes) {
        const ModelPtr model = Load("{" + shape + R"(, "at": [9, 0, 0], "mirror": "x"})");
        const Mesh& mesh = *model->Nodes[0].Meshes.at(0);
        // The shape and its image add up to twice the volume. An image left inside out would count
        // as negative and bring the sum to about 0.
        EXPECT_NEAR(VolumeOf(mesh, false), 2 * volume, 0.02f * volume) << shape;
        EXPECT_NEAR(VolumeOf(mesh, true), 2 * coarseVolume, 0.02f * coarseVolume) << shape;
        for (const Mesh::Triangle& triangle : mesh.Triangles) {
            const auto& normal = mesh.Vertices[triangle.Corners[0]].Normal;
            // The plane's direction has length 1 and the vertex normal is stored on a larger
            // scale, so more than 100 means that it points much the same way; a reversed one would
            // give a negative number.
            ASSERT_GT(glm::dot(glm::normalize(Vec3(triangle.Plane)), Vec3(normal[0], normal[1], normal[2])), 100)
                << shape;
        }
    }
}

TEST_F(ModelTest, ACoarseFormLeavesOutTheBevelsAndKeepsTheColoursOfTheFacesItFollows) {
    const std::string shapes[] = {
        R"("box": [1, 2, 3], "bevel": 0.1)",
        R"("cylinder": [1, 2], "bevel": 0.1)",
        R"("loft": [[0, 1, 1], [1, 1, 1]], "bevel": 0.1)",
        R"("extrude": [[0, 0], [2, 0], [0, 1]], "depth": 1, "bevel": 0.1)",
    };
    const auto direction = [](const Mesh::Triangle& triangle) { return glm::normalize(Vec3(triangle.Plane)); };
    for (const std::string& shape : shapes) {
        const ModelPtr model = Load("{" + shape + R"(, "scale": 2, "facets": 0.3, "vary": 0.3, "topColor": "blue"})");
        const Mesh& mesh = *model->Nodes[0].Meshes.at(0);
        ASSERT_EQ(mesh.Pieces.size(), 1u) << shape;
        const Mesh::Piece& piece = mesh.Pieces[0];
        ASSERT_TRUE(piece.HasCoarse()) << shape;
        // The bevel grows with the part: 0.1 at scale 2 is 0.2.
        EXPECT_NEAR(piece.Bevel, 0.2f, 1e-5f) << shape;
        const std::span<const Mesh::Triangle> full = mesh.TrianglesOf(piece, false);
        for (const Mesh::Triangle& triangle : mesh.TrianglesOf(piece, true)) {
            // A cosine of 0.9999 allows about 0.8 degrees, so this finds a face parallel to the
            // coarse one and not a bevel beside it. Their tints must be equal, or a surface would
            // change colour when one form gives way to the other.
            const auto along = std::ranges::find_if(full, [&](const Mesh::Triangle& other) {
                return glm::dot(direction(other), direction(triangle)) > 0.9999f;
            });
            ASSERT_NE(along, full.end()) << shape;
            EXPECT_EQ(mesh.Vertices[triangle.Corners[0]].Tint, mesh.Vertices[along->Corners[0]].Tint) << shape;
        }
    }
    // No bevel, a bevel of 0, and a bevelled loft with six sides: none of these has a coarse form.
    const ModelPtr sharp = Load(R"({"box": 1}, {"cylinder": [1, 2], "bevel": 0},
                                   {"loft": [[0, 1, 1], [1, 1, 1]], "sides": 6, "bevel": 0.1})");
    EXPECT_TRUE(std::ranges::none_of(sharp->Nodes[0].Meshes.at(0)->Pieces, &Mesh::Piece::HasCoarse));
}

TEST_F(ModelTest, AMirroredJointIsAProperObjectOfTheOtherSide) {
    const ModelPtr model = Load(R"({"scale": 2, "parts": [{"joint": "ArmR", "at": [1, 2, 0], "yaw": 90, "mirror": "x",
        "parts": [{"mark": "RightGrip", "at": [0.5, 0, 1]}, {"box": [1, 2, 3], "on": [0.5, 0, 1], "solid": "Wood"}]}]})");
    ASSERT_EQ(model->Nodes.size(), 5u);
    // Scale 2 puts the joint at (2, 4, 0) and the mark at (1, 0, 2) from it. The yaw of 90 turns
    // that into (2, 0, -1), which makes (4, 4, -1); the image has x negated.
    EXPECT_THAT(Vec3(model->NodeToRoot(model->Find("RightGrip"))[3]), IsNear(Vec3(4, 4, -1), 1e-4f));
    EXPECT_THAT(Vec3(model->NodeToRoot(model->Find("LeftGrip"))[3]), IsNear(Vec3(-4, 4, -1), 1e-4f));
    EXPECT_THAT(model->Nodes.at(model->Find("ArmL")).Rotation * kForward, IsNear(-kRight, 1e-4f));
    const ColliderBox& left = model->Colliders.at(1);
    EXPECT_EQ(left.Node, model->Find("ArmL"));
    // Measured from ArmL: the box stands on (0.5, 0, 1), half its height of 2 lifts the centre to
    // (0.5, 1, 1), scale 2 makes that (1, 2, 2), and the mirror negates x. The size stays
    // positive.
    EXPECT_THAT(left.Center, IsNear(Vec3(-1, 2, 2), 1e-4f));
    EXPECT_THAT(left.Size, IsNear(Vec3(2, 4, 6), 1e-4f));
    EXPECT_EQ(left.Material, "Wood");
}

TEST_F(ModelTest, APartGoesOntoAnEarlierJointAndItsImageOntoTheOtherSide) {
    const ModelPtr model = Load(R"({"joint": "ArmR", "at": [1, 2, 0], "mirror": "x"},
        {"at": [0, 0, 9], "parts": [{"onto": "ArmR", "mark": "BadgeR", "at": [0.5, 0, 0], "mirror": "x"}]})");
    EXPECT_EQ(model->Nodes.at(model->Find("BadgeL")).Parent, model->Find("ArmL"));
    // ArmL is at x = -1 and the mark's image adds -0.5. The 9 along z of the surrounding group
    // does not count, since the part hangs from the joint.
    EXPECT_THAT(Vec3(model->NodeToRoot(model->Find("BadgeL"))[3]), IsNear(Vec3(-1.5f, 2, 0), 1e-4f));
    EXPECT_ANY_THROW(Load(R"({"onto": "Head", "box": 1})"));
}

TEST_F(ModelTest, AUsedModelTakesItsUsersColoursAndPlaces) {
    WriteFile(folder / "models/post.json", R"({"colors": {"paint": "blue"}, "parts": [
        {"box": 1, "color": "paint*0.5", "solid": true}, {"cover": "Crouch", "at": [0, 0, -1]}]})");
    const std::string parts = R"({"model": "post", "colors": {"paint": "own"}, "copies": [[5, 0, 0, 90]]},
                                 {"model": "post", "solid": false, "repeat": [[2, 1, 0, 0], [3, 0, 0, 1]]})";
    const ModelPtr model = Load(parts);
    const Mesh& mesh = *model->Nodes[0].Meshes.at(0);
    // An entry in copies is the place itself, so the first use gives one box, at x = 5. The two
    // repeats multiply to 2 * 3 = 6, which makes 7.
    EXPECT_EQ(mesh.Pieces.size(), 7u);
    EXPECT_EQ(mesh.Vertices.front().Tint, (Pixel{128, 0, 0, 255}));
    EXPECT_EQ(mesh.Vertices.back().Tint, (Pixel{0, 0, 128, 255}));
    // Turning solid off for the second use drops its covers as well as its colliders, so what is
    // left comes from the first.
    EXPECT_EQ(model->Colliders.size(), 1u);
    ASSERT_EQ(model->Covers.size(), 1u);
    // The cover's (0, 0, -1) turns by 90 into (-1, 0, 0), and the copy's 5 is added.
    EXPECT_THAT(model->Covers[0].Position, IsNear(Vec3(4, 0, 0), 1e-4f));
    EXPECT_THAT(model->Covers[0].Forward, IsNear(kRight, 1e-4f));
    // The swap passes through two names: own becomes green, paint is own, and the box takes half
    // of that, 128.
    EXPECT_EQ(Load(parts, {{"own", "#00FF00"}})->Nodes[0].Meshes[0]->Vertices[0].Tint, (Pixel{0, 128, 0, 255}));
}

TEST_F(ModelTest, AMistakeIsReportedWithItsFileAndField) {
    // Pairs a faulty part with the field that the message must name. Too many copies are blamed on
    // the part as a whole, 1000 * 1000 in this case, and a model that uses itself on its model
    // field.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"box": [1, 1]})", "parts[0].box"},
        {R"({"box": [1, 0, 1]})", "parts[0].box"},
        {R"({"box": 1, "sides": 6})", "parts[0].sides"},
        {R"({"box": 1, "sphere": 1})", "parts[0].sphere"},
        {R"({"parts": [{"box": 1, "color": "mauve"}]})", "parts[0].parts[0].color"},
        {R"({"cylinder": [1, 1], "sides": 1000000})", "parts[0].sides"},
        {R"({"extrude": [[0, 0], [1, 1], [1, 1]], "depth": 1})", "parts[0].extrude"},
        {R"({"tube": [[0, 0, 0], [0, 0, 0]], "radius": 1})", "parts[0].tube"},
        {R"({"box": 1, "repeat": [[1000, 1, 0, 0], [1000, 0, 1, 0]]})", "parts[0]"},
        {R"({"box": 1, "solid": "Cheese"})", "parts[0].solid"},
        {R"({"model": "missing"})", "parts[0].model"},
        {R"({"model": "thing"})", "parts[0].model"},
    };
    // The colon after the field keeps parts[0] from matching a message about parts[0].box.
    for (const auto& [part, field] : mistakes)
        EXPECT_THAT([&] { Load(part); }, ThrowsMessage<FileError>(HasSubstr("thing.json: " + field + ":"))) << part;
}

TEST(ShippedModels, AllLoad) {
    ModelLibrary library(ContentPath());
    for (const Path kind : {"models", "levels"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentPath(kind))) {
            if (entry.path().extension() != ".json") continue;
            // The name is the path below the folder of its kind, without the extension, so files
            // in subfolders keep those in their names.
            const std::string name = entry.path().lexically_relative(ContentPath(kind)).replace_extension();
            EXPECT_NO_THROW(kind == "models" ? library.LoadModel(name) : ModelPtr(library.LoadLevel(name))) << name;
        }
    }
}

} // namespace
} // namespace redoubt
