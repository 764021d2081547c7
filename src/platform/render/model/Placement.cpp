/*
 * Works out where the copies of a model node go. The node's own pose, or a scatter of it, gives
 * the first list of placements. Then "repeat", "mirror", "ring" and "copies" each multiply that
 * list, in this fixed order. Their steps are applied in the parent's space, so a ring turns the
 * copies about the parent's origin.
 */
#include "platform/render/model/Placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Noise.h"
#include "platform/render/model/Reading.h"

namespace redoubt {
namespace {

using Placements = std::vector<Placement>;

// Limits single counts as well as the running product in ReadPlacements.
constexpr int kMostCopies = 10000;

// Scales first, then turns, then moves.
Mat4 Pose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1)) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Mat4 OwnPose(const JsonField& node, float bottom) {
    const Vec3 scale = node.Has("scale") ? ReadSpread<Vec3>(node["scale"]) : Vec3(1);
    if (scale.x * scale.y * scale.z == 0) node["scale"].Fail("a scale cannot be 0");
    if (node.Has("at") && node.Has("on")) node["on"].Fail(R"(give either "at" or "on")");
    // The yaw is added to the second angle of "rot": 30 there and a yaw of 15 make 45.
    const Quat rotation = Euler(node.Get("rot", Vec3(0)) + kUp * node.Get("yaw", 0.0f));
    // The shift happens before scaling: with a bottom of -0.5 and a scale of 2, the origin ends up
    // 1 above the given point and the underside exactly on it.
    if (node.Has("on")) return glm::translate(Pose(node["on"].As<Vec3>(), rotation, scale), -kUp * bottom);
    return Pose(node.Get("at", Vec3(0)), rotation, scale);
}

Placements Scatter(const JsonField& node, const Mat4& pose) {
    const std::vector<float> numbers = ReadNumbers(node["scatter"], 3, 3);
    // Mixing in the place and the numbers makes equal scatters at different places differ, while a
    // reload gives the same result.
    const std::uint32_t seed = HashMix(node.Get("seed", 0), Vec3(pose[3]) + Vec3(numbers[0], numbers[1], numbers[2]));
    const Vec3 center = node.Get("on", node.Get("at", Vec3(0)));
    Placements placements;
    for (int i = ReadCount(node["scatter"].Items()[0], 0, kMostCopies); i > 0; --i) {
        const auto roll = [&](int which) { return HashSigned(HashMix(seed, i), which); };
        // The second and third numbers are full widths along x and z, halved because the rolls go
        // to both sides of the centre.
        const Vec3 place = center + Vec3(roll(0) * numbers[1], 0, roll(1) * numbers[2]) / 2.0f;
        // Moving the centre to the origin first lets the copy turn and scale about itself;
        // otherwise it would swing round the parent's origin.
        placements.push_back(
            {Pose(place, Euler(0, roll(2) * 180, 0), Vec3(1 + 0.35f * roll(3))) * Pose(-center) * pose});
    }
    return placements;
}

// [3, 2, 0, 0] gives copies at x = 0, 2 and 4; the first step leaves the node in place.
Placements Row(const JsonField& row) {
    const std::vector<float> numbers = ReadNumbers(row, 4, 4);
    Placements steps(ReadCount(row.Items()[0], 1, kMostCopies));
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i].Transform = Pose(Vec3(numbers[1], numbers[2], numbers[3]) * static_cast<float>(i));
    return steps;
}

Placements Mirror(const JsonField& field, char axis) {
    if (axis < 'x' || axis > 'z') field.Fail(R"(expected axes such as "x" or "xz")");
    Vec3 flip(1);
    flip[axis - 'x'] = -1;
    // The original stays as the first step, so the number of copies doubles.
    return {{}, {glm::scale(Mat4(1), flip), flip}};
}

// A plain 8 spreads eight copies over the full circle, 45 degrees apart. The pair [5, 20] sets the
// step itself: 0, 20, 40, 60 and 80 degrees.
Placements Ring(const JsonField& node) {
    const JsonField ring = node["ring"];
    const float given = ring.IsNumber() ? 0 : ring.As<Vec2>().y;
    Placements steps(ReadCount(ring.IsNumber() ? ring : ring.Items()[0], 1, kMostCopies));
    const float step = ring.IsNumber() ? 360.0f / steps.size() : given;
    // Column i of the identity matrix is the unit vector of axis i; the default is y.
    const Vec3 axis = glm::mat3(1)[ReadAxis(node, "ringAxis", 1)];
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i].Transform = glm::mat4_cast(AngleAxis(step * i, axis));
    return steps;
}

// A row is x, y, z, then an optional yaw and scale. Unlike the other steps, these do not include
// the unmoved node, which needs a row of zeros to stay.
Placements Copies(const JsonField& copies) {
    Placements steps;
    for (const JsonField& copy : copies.Items()) {
        const std::vector<float> row = ReadNumbers(copy, 3, 5);
        const float yaw = row.size() > 3 ? row[3] : 0;
        const float scale = row.size() > 4 ? ReadPositive(copy.Items()[4]) : 1;
        steps.push_back({Pose({row[0], row[1], row[2]}, Euler(0, yaw, 0), Vec3(scale))});
    }
    return steps;
}

} // namespace

std::vector<Placement> ReadPlacements(const JsonField& node, float bottom) {
    const Mat4 pose = OwnPose(node, bottom);
    Placements placements = node.Has("scatter") ? Scatter(node, pose) : Placements{{pose}};
    const auto multiply = [&](const Placements& steps) {
        // Checked before the list is built. A repeat of 3, mirror "x" and a ring of 4 make 3 * 2 *
        // 4 = 24 copies.
        if (steps.size() * placements.size() > kMostCopies) node.Fail("too many copies");
        Placements all;
        for (const Placement& step : steps)
            for (const Placement& each : placements)
                all.push_back({step.Transform * each.Transform, step.Flip * each.Flip});
        placements = std::move(all);
    };
    if (node.Has("repeat")) {
        const std::vector<JsonField> rows = node["repeat"].Items();
        // Takes one row or a list of rows; two rows make a grid, as the second repeats the whole
        // first row.
        for (const JsonField& row : !rows.empty() && rows[0].IsArray() ? rows : std::vector{node["repeat"]})
            multiply(Row(row));
    }
    for (const char axis : node.Get<std::string>("mirror", "")) multiply(Mirror(node["mirror"], axis));
    if (node.Has("ring")) multiply(Ring(node));
    if (node.Has("copies")) multiply(Copies(node["copies"]));
    return placements;
}

} // namespace redoubt
