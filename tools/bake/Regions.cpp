/*
 * Bakes two files per level: a picture from above with a faded rim, and the grid positions at
 * which a strike may begin. A level is spawned with colliders and the world runs briefly; then
 * navigation is rebuilt, the ground is sampled, and the same set is photographed. Sampling depends
 * on both colliders and navigation, so it cannot move ahead of them.
 */
#include "bake/Regions.h"

#include <algorithm>

#include "bake/Studio.h"
#include "battle/hud/OppBaseData.h"
#include "battle/level/LayoutGrid.h"
#include "game/Layers.h"
#include "platform/core/Format.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ModelColliders.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"
#include "ui/kit/Theme.h"

namespace redoubt {
namespace {

constexpr int kPictureSize = 1280;
/// The picture fades into the interface's backdrop between these distances from its middle, where its edge is 1.
constexpr float kFadeFrom = 0.7f, kFadeTo = 0.98f;

// In metres. A strike begins in a belt inside the perimeter, at a point with room for the team.
constexpr float kSpacing = 2.5f, kBeltWidth = 10, kElbowRoom = 0.9f, kHighestStep = 0.4f;

constexpr LayerMask kScenery = MaskOf(Layers::WorldCollision);

void FadeRim(Image& picture) {
    const Color backdrop = theme::ColorOf(Tone::Backdrop);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Maps the middle of the picture to 0 and its edges to 1: column 960 of 1280 gives
            // 0.5. This holds only for a picture of kPictureSize on both sides.
            const Vec2 fromMiddle = glm::abs(Vec2(x, y) / (kPictureSize / 2.0f) - 1.0f);
            // A square with round corners.
            const float distance = std::pow(std::pow(fromMiddle.x, 12.0f) + std::pow(fromMiddle.y, 12.0f), 1 / 12.0f);
            // The twelfth powers keep the distance near the larger coordinate but raise it towards
            // the corners: (0.9, 0) gives 0.9, and (0.9, 0.9) about 0.95, so corners fade sooner.
            Pixel& pixel = picture.At(x, y);
            pixel = ToPixel(Lerp(ToColor(pixel), backdrop, Ease(InverseLerp(kFadeFrom, kFadeTo, distance))));
        }
}

Image ShootFromAbove(Studio& studio) {
    constexpr float kHeight = 45;
    const Vec2 middle = kLayoutGrid.Area.Centre();
    Camera& lens = studio.Lens();
    lens.Orthographic = true;
    // This is half the height in view, so the division makes the area fill just that share of the
    // picture's height.
    lens.OrthographicSize = kLayoutGrid.Area.Height / OppBaseData::OppImageRect.Height / 2;
    lens.Owner().SetPose({middle.x, kHeight, middle.y}, Euler(90, 0, 0));
    studio.GetWorld().Get<Screen>().Fog = false;
    Image picture = studio.Shoot(glm::ivec2(kPictureSize));
    FadeRim(picture);
    return picture;
}

/// The floor at that place, if a team can stand on it.
std::optional<Vec3> Footing(World& world, Vec2 place) {
    const Physics& physics = world.Get<Physics>();
    const auto floor = physics.Raycast({place.x, kLayoutGrid.MinMaxY.y, place.y}, -kUp, 20, kScenery);
    // The ray stops at the topmost scenery, so a roof counts as the floor here and is turned down
    // for lying more than 0.4 m from y = 0.
    if (!floor || std::abs(floor->Point.y) > kHighestStep) return {};
    // The sphere's centre is 0.9 + 0.4 = 1.3 m up and its underside 0.4 m, so low steps do not
    // count as obstacles.
    const Vec3 chest = floor->Point + kUp * (kElbowRoom + kHighestStep);
    if (!physics.OverlapSphere(chest, kElbowRoom, kScenery).empty()) return {};
    if (!world.Get<Navigation>().NearestPoint(floor->Point, kHighestStep)) return {};
    return floor->Point;
}

std::vector<GridPosition> FindSpawnPoints(World& world) {
    Navigation& navigation = world.Get<Navigation>();
    // Has to come before the sampling, as both Footing and CanReach ask the navigation about this
    // level.
    navigation.Rebuild(kScenery);
    const Rect area = kLayoutGrid.Area;
    std::vector<Vec3> belt;
    std::optional<Vec3> heart;
    const auto fromMiddle = [&](Vec3 point) { return glm::abs(Vec2(point.x, point.z) - area.Centre()); };
    for (float z = area.Y + kSpacing / 2; z < area.Max().y; z += kSpacing)
        for (float x = area.X + kSpacing / 2; x < area.Max().x; x += kSpacing) {
            const auto floor = Footing(world, {x, z});
            if (!floor) continue;
            const Vec2 out = fromMiddle(*floor);
            // The larger offset decides, which makes the belt a square ring: in an area 60 m wide
            // it starts 20 m from the middle.
            if (std::max(out.x, out.y) > area.Width / 2 - kBeltWidth) belt.push_back(*floor);
            if (!heart || glm::length(out) < glm::length(fromMiddle(*heart))) heart = floor;
        }

    std::vector<GridPosition> points;
    // Runs after the whole area is sampled, since only then is the footing nearest the middle
    // known. A belt with any point in it implies that `heart` is set.
    for (const Vec3 floor : belt)
        if (navigation.CanReach(floor, *heart)) points.push_back(kLayoutGrid.ToGrid(floor));
    return points;
}

} // namespace

int BakeRegions(const Path& folder, std::string_view prefix) {
    Studio studio;
    int files = 0;
    for (int region = 0;; ++region) {
        const std::string name = Format("Level{0}", region);
        const Path source = ContentPath("levels") / (name + ".json");
        // The first missing number ends the bake. This test must stay ahead of the prefix test,
        // which could otherwise skip names without end.
        if (!FileExists(source)) return files;
        if (!name.starts_with(prefix)) continue;

        AddColliders(SpawnLevel(studio.NewSet(), name), Layers::WorldCollision);
        studio.Run(0.1f);
        const std::vector<GridPosition> points = FindSpawnPoints(studio.GetWorld());
        if (points.empty()) throw FileError(source, "nowhere along its perimeter can a strike begin");
        WriteSpawnPoints(folder / (name + ".spawn"), points);
        ShootFromAbove(studio).Save(folder / (name + ".jpg"));
        files += 2;
    }
}

} // namespace redoubt
