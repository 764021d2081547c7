/*
 * Places colliders in a Yard and checks what rays, capsule sweeps and sphere overlaps report,
 * against distances worked out by hand. Apart from the ground, each test adds its own shapes, and
 * no test steps the simulation, so queries have to see the scene as it stands.
 */
#include "platform/physics/Yard.h"
#include "support/Near.h"

namespace redoubt {
namespace {

struct Casts : testing::Test, Yard {};

TEST_F(Casts, ARayFindsTheNearestSurfaceOfEveryShapeInItsMask) {
    const Collider& wall = Block({0, 1, 10}, {4, 2, 2});
    const Collider& ball = Place({0, 1, 5}).Add<SphereCollider>(0.5f);
    const Collider& post = Place({3, 1, 0}).Add<CapsuleCollider>(0.25f, 2.0f);
    const Collider& turned = Block({-10, 1, 0.2f}, {2, 2, 2}, Euler(0, 45, 0));
    const struct {
        Vec3 Direction;
        LayerMask Mask;
        const Collider* Shape;
        float Distance;
        Vec3 Normal;
    } cases[] = {
        {kForward * 7.0f, kAllLayers, &ball, 4.5f, -kForward},
        {kForward, MaskOf(kScenery), &wall, 9, -kForward},
        {kRight, kAllLayers, &post, 2.75f, -kRight},
        {-kRight, kAllLayers, &turned, 8.786f, Normalized(Vec3(1, 0, -1))},
    };
    for (const auto& expected : cases) {
        const auto hit = Solids.Raycast(kUp, expected.Direction, 100, expected.Mask);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Shape, expected.Shape);
        EXPECT_NEAR(hit->Distance, expected.Distance, 0.01f);
        EXPECT_THAT(hit->Point, IsNear(kUp + Normalized(expected.Direction) * expected.Distance, 0.01f));
        EXPECT_THAT(hit->Normal, IsNear(expected.Normal, 0.05f));
    }
    // 4.4 falls just short of the ball at 4.5. A direction of zero length gives no hit.
    EXPECT_FALSE(Solids.Raycast(kUp, kForward, 4.4f, kAllLayers));
    EXPECT_FALSE(Solids.Raycast(kUp, Vec3(0), 100, kAllLayers));
}

TEST_F(Casts, ARayLeavesWhatItStartsInsideAndHitsTheGroundItStartsOn) {
    Place(kUp).Add<CapsuleCollider>();
    Place(kUp).Add<BoxCollider>();
    EXPECT_FALSE(Solids.Raycast(kUp, kForward, kInfinity, kAllLayers));
    // Starting exactly on the surface, a ray going down hits at once and one going up does not.
    EXPECT_TRUE(Solids.Raycast({30, 0, 30}, -kUp, 1, kAllLayers));
    EXPECT_FALSE(Solids.Raycast({30, 0, 30}, kUp, 1, kAllLayers));
    // A shallow ray meets the ground after about 103 metres, and its height there must still be
    // exact to a tenth of a millimetre.
    EXPECT_NEAR(Solids.Raycast({-40, 2, -40}, {70, -2, 75}, 200, MaskOf(kScenery))->Point.y, 0, 1e-4f);
}

TEST_F(Casts, SeeEveryChangeWithoutAStep) {
    Object& parent = Place({0, 1, 5});
    auto& box = parent.AddChild("Box").Add<BoxCollider>();
    // A miss turns into an empty Hit, whose distance of 0 the checks below read as nothing found.
    const auto distance = [&] { return Solids.Raycast(kUp, kForward, 100, MaskOf(kThings)).value_or(Hit{}).Distance; };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    parent.SetPosition({0, 1, 8});
    box.Size = Vec3(2);
    box.Center = kForward;
    parent.SetLocalScale(Vec3(3));
    // The parent's scale of 3 applies to both Center and Size: the middle is at 8 + 3 = 11, half
    // the depth is 3, and the near face is at 8.
    EXPECT_NEAR(distance(), 8, 1e-3f);
    box.Owner().SetLayer(7);
    EXPECT_EQ(distance(), 0);
    box.Owner().SetLayer(kThings);
    parent.SetActive(false);
    EXPECT_EQ(distance(), 0);
}

TEST_F(Casts, ACapsuleMeetsWhatItsCentreLineMisses) {
    const Collider& beam = Block({0.6f, 1.9f, 3}, {1, 0.2f, 1});
    // The beam starts 0.1 to the side of the capsule's axis, so the round end touches it sqrt(0.3²
    // - 0.1²) = 0.283 early, at 2.5 - 0.283 = 2.22.
    const auto hit = Solids.CapsuleCast({0, 0.6f, 0}, {0, 1.9f, 0}, 0.3f, kForward, 5, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Shape, &beam);
    EXPECT_NEAR(hit->Distance, 2.22f, 0.04f);
    // This capsule reaches up to 1.2 + 0.3 = 1.5 and passes below the beam, which begins at 1.8.
    EXPECT_FALSE(Solids.CapsuleCast({0, 0.6f, 0}, {0, 1.2f, 0}, 0.3f, kForward, 5, kAllLayers));
    // The beam's nearest point is about 0.51 away, between the two radii.
    EXPECT_THAT(Solids.OverlapSphere({0, 1.9f, 2}, 0.6f, kAllLayers), testing::ElementsAre(&beam));
    EXPECT_THAT(Solids.OverlapSphere({0, 1.9f, 2}, 0.4f, kAllLayers), testing::IsEmpty());
}

} // namespace
} // namespace redoubt
