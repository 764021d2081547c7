/*
 * Draws small scenes into an offscreen picture and checks single pixels, or the number of
 * triangles drawn. A test places objects in the world, and the fixture turns a world position into
 * a pixel through its camera and takes a new screenshot on each look, so changes to cameras,
 * lights or quality show at the next look. Colours are compared with some slack, while shadows,
 * lamps and fog are mostly judged against another pixel of the same scene. Several tests first
 * show that an effect is there at all, so that the comparison after it means something.
 */
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/Screen.h"
#include "platform/render/TextMesh.h"
#include "platform/render/effects/Effect.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureView.h"
#include "support/Near.h"
#include "support/TestData.h"

namespace redoubt {

// GoogleTest calls this to print a Pixel when a check fails. The unary plus makes numbers of the
// channels, which would otherwise come out as characters.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The limit of 0.03 is the distance over all four channels, so one channel alone may be off by
// about 7 levels of 255. Alpha counts too.
MATCHER_P(Shows, color, "shows " + testing::PrintToString(ToPixel(color))) {
    const Color seen = ToColor(arg);
    return glm::length(Vec4(seen.R - color.R, seen.G - color.G, seen.B - color.B, seen.A - color.A)) < 0.03f;
}

/// A small offscreen picture, filmed from the origin along +z against black.
class PictureTest : public testing::Test {
protected:
    PictureTest() { camera.Clear = Camera::Clearing::Color; }

    // Unlit, so the quad shows its colour just as given. The renderer is returned for callers to
    // change its layer or material.
    MeshRenderer& AddQuad(Vec3 place, Color color, float size = 1) {
        Object& object = world.Create("Quad");
        object.SetPosition(place);
        return object.Add<MeshRenderer>(MakeQuadMesh(Vec2(size)),
                                        std::make_shared<Material>(Material{.Tint = color, .Unlit = true}));
    }

    /// A wall along z whose shadow falls toward +x, seen from the south.
    ModelInstance& SpawnYard() {
        world.Install<ModelLibrary>(TestData("yard"));
        // From (0, 9, -9), 45 degrees down, the middle of the view meets the ground at the origin.
        camera.Owner().SetPose({0, 9, -9}, Euler(45, 0, 0));
        return SpawnLevel(world.Create("Yard"), "yard");
    }

    // Takes a whole new screenshot, and projects with the fixture's camera even when others draw
    // too. The place has to be in that camera's view, as its screen point is used as a pixel
    // index.
    Pixel Seen(Vec3 place) {
        const Vec3 point = camera.WorldToScreen(place);
        return display.Screenshot().At(FloorToInt(point.x), FloorToInt(point.y));
    }

    Engine engine;
    World& world = engine.GetWorld();
    Display& display = world.Install<Display>(world, WindowOptions{.Size = {320, 180}, .Offscreen = true});
    Screen& screen = world.Get<Screen>();
    Camera& camera = world.Create("Camera").Add<Camera>();
};

TEST_F(PictureTest, ScreenPointsAndRaysAgreeWithThePicture) {
    camera.Owner().SetPose({1, 1, -2}, Euler(5, 10, 0));
    const Vec3 place(4, 2.5f, 6);
    AddQuad(place, kRed);
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 point = camera.WorldToScreen(place);
        // The middle of the picture is (160, 90), so a point to the right and above must exceed
        // both; this also fixes y as growing upward.
        EXPECT_GT(point.x, 170);
        EXPECT_GT(point.y, 100);
        EXPECT_THAT(Seen(place), Shows(kRed));
        EXPECT_THAT(camera.ScreenToWorld(point), IsNear(place, 1e-3f));
        const Ray ray = camera.ScreenRay(point);
        EXPECT_THAT(ray.At(glm::distance(ray.Origin, place)), IsNear(place, 1e-3f));
    }
    // A negative z marks a point behind the camera.
    EXPECT_LT(camera.WorldToScreen({0, 0, -9}).z, 0);
}

// The overlay clears depth but keeps colour, so green at 9 shows over red at 2. Its tint also
// falls on what was drawn before, which halves the red beside the green. Blue is nearest but on
// layer 4, which neither camera sees.
TEST_F(PictureTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    AddQuad({0, 0, 2}, kRed, 2);
    AddQuad({0, 0, 9}, kGreen).Owner().SetLayer(3);
    AddQuad({0, 0, 1}, kBlue).Owner().SetLayer(4);
    camera.Mask = MaskOf(0);
    Camera& overlay = world.Create("Overlay").Add<Camera>();
    overlay.Mask = MaskOf(3);
    overlay.Clear = Camera::Clearing::Depth;
    overlay.Tint = {0.5f, 1, 1, 1};
    overlay.Depth = 1;
    EXPECT_THAT(Seen({0, 0, 2}), Shows(kGreen));
    EXPECT_THAT(Seen({0.8f, 0, 2}), Shows(Color{0.5f, 0, 0, 1}));
    // Now the overlay draws first, and the main camera clears the colours it left.
    overlay.Depth = -1;
    EXPECT_THAT(Seen({0, 0, 2}), Shows(kRed));
}

// The solid parts of the camera drawn over (the gun in hand) go first, and the world after them.
TEST_F(PictureTest, WhatShowsThroughWallsAndTheTintStayUnderTheCameraDrawnOver) {
    AddQuad({0, 0, 9}, kRed, 8);
    AddQuad({0, 0, 12}, kGreen, 2).Look->ThroughWalls = true;
    camera.Mask = MaskOf(0);
    camera.Tint = {0.5f, 0.5f, 0.5f, 1};
    Camera& overlay = world.Create("Overlay").Add<Camera>();
    overlay.Mask = MaskOf(3);
    overlay.Clear = Camera::Clearing::Depth;
    overlay.Depth = 1;
    AddQuad({0, 0, 1}, kBlue, 0.1f).Owner().SetLayer(3);
    AddQuad({-0.3f, 0, 1}, kBlue.WithAlpha(0.5f), 0.2f).Owner().SetLayer(3);
    EXPECT_THAT(Seen({0, 0, 1}), Shows(kBlue));
    EXPECT_THAT(Seen({0.8f, 0, 12}), Shows(Color{0, 0.5f, 0, 1}));
    // The red wall is halved by the first camera's tint to 0.5, then half covered by blue: 0.25
    // red and 0.5 blue. The overlay's blue is not tinted.
    EXPECT_THAT(Seen({-0.3f, 0, 1}), Shows(Color{0.25f, 0, 0.5f, 1}));
}

TEST_F(PictureTest, SeeThroughThingsBlendFromFarToNearAndBehindSolidOnes) {
    // The nearer quad is added first, so drawing in order of creation would give the wrong mix.
    // From far to near, blue leaves 0.5 on black, and red at half strength makes it 0.5 red and
    // 0.25 blue.
    AddQuad({0, 0, 3}, kRed.WithAlpha(0.5f));
    AddQuad({0, 0, 5}, kBlue.WithAlpha(0.5f));
    EXPECT_THAT(Seen(kForward), Shows(Color{0.5f, 0, 0.25f, 1}));
    auto& laser = world.Create("Laser").Add<LineRenderer>();
    laser.From = {-1, 0, 2};
    laser.To = {1, 0, 2};
    laser.Width = 0.3f;
    laser.Tint = kGreen;
    // The line adds its green to what is there instead of covering it.
    EXPECT_THAT(Seen(kForward), Shows(Color{0.5f, 1, 0.25f, 1}));
    AddQuad({0, 0, 1}, kBlue);
    EXPECT_THAT(Seen(kForward), Shows(kBlue));
}

TEST_F(PictureTest, SmokeLaidOverAtMediumShowsAsDrawnInPlaceInFrontOfFarThingsAndBehindNearOnes) {
    // A software renderer draws heavy smoke apart at Medium and lays it over the picture; High draws it in place.
    camera.Clear = Camera::Clearing::Color;
    AddQuad({0, 0, 12}, kRed, 40);
    AddQuad({-1.5f, 0, 3}, kGreen, 1);
    for (const float distance : {6.0f, 7.0f}) {
        auto& puff = world.Create("Smoke").Add<SpriteQuad>();
        puff.Owner().SetPosition({0, 0, distance});
        puff.Sprite = EffectSprite::Smoke;
        puff.Size = Vec2(16);
        puff.Tint = kBlue.WithAlpha(0.35f);
    }
    const Vec3 wall(1, 0.5f, 12), nearQuad(-1.5f, 0, 3);
    screen.QualityLevel = Quality::High;
    const Pixel wallInPlace = Seen(wall);
    EXPECT_THAT(Seen(nearQuad), Shows(kGreen));
    // Makes sure that smoke covers this part of the wall; without it the comparison at Medium
    // would pass on bare red.
    EXPECT_GT(wallInPlace.b, 80);
    screen.QualityLevel = Quality::Medium;
    EXPECT_THAT(Seen(wall), Shows(ToColor(wallInPlace)));
    EXPECT_THAT(Seen(nearQuad), Shows(kGreen));
}

TEST_F(PictureTest, ATexturesPixelsShowTheRightWayUpAndFollowChanges) {
    const auto texture = std::make_shared<Texture>(2, 2);
    texture->Smooth = false;
    // Rows run from the bottom up: red and green are the lower two, blue and white the upper two.
    // Without smoothing the four do not mix, and the white quad leaves their colours as they are.
    texture->SetPixels(std::array{ToPixel(kRed), ToPixel(kGreen), ToPixel(kBlue), ToPixel(kWhite)});
    AddQuad({0, 0, 3}, kWhite, 2).Look->SetTexture("_MainTex", texture);
    EXPECT_THAT(Seen({0.5f, -0.5f, 3}), Shows(kGreen));
    EXPECT_THAT(Seen({-0.5f, 0.5f, 3}), Shows(kBlue));
    // Replaces the upper left texel after the texture has been drawn once, so the change has to
    // reach a texture already in use.
    texture->Paste(Image(1, 1, ToPixel(kRed)), 0, 1);
    EXPECT_THAT(Seen({-0.5f, 0.5f, 3}), Shows(kRed));
}

TEST_F(PictureTest, AFilmedTextureKeepsItsAlphaAndTheInterfaceStaysSharpAtALowRenderSize) {
    // A quarter of the 180 rows, so a rendered pixel covers 4 x 4 on the screen. The bar must end
    // between columns 5 and 6, which is no multiple of 4, so the interface has to be drawn at full
    // size.
    screen.MaxRenderHeight = 45;
    camera.Background = kBlue;
    camera.Mask = 0;
    AddQuad({0, 0.6f, 2}, kRed);
    Camera& showcase = world.Create("Showcase").Add<Camera>();
    showcase.Clear = Camera::Clearing::Color;
    showcase.Background = kClear;
    showcase.Target = std::make_shared<Texture>(64, 64);
    Object& root = world.Create("Interface");
    root.Add<WidgetRoot>();
    root.AddChild("View").Add<TextureView>().Picture = showcase.Target;
    Sprite& bar = root.AddChild("Bar").Add<Sprite>();
    bar.SpriteName = kSolidSprite;
    bar.Edges = Anchors::LeftBand(4, 20);

    const Image picture = display.Screenshot();
    EXPECT_THAT(picture.At(160, 135), Shows(kRed));
    EXPECT_THAT(picture.At(160, 45), Shows(kBlue));
    EXPECT_THAT(picture.At(5, 90), Shows(kWhite));
    EXPECT_THAT(picture.At(6, 90), Shows(kBlue));
    // Low in the film there is no quad, and the alpha there stays 0. That is why the main camera's
    // blue shows through the view in the lower half.
    EXPECT_THAT(display.Photograph(showcase).At(32, 16), Shows(kClear));
    screen.Resize({200, 300});
    // The point is again three quarters of the way up, 225 of 300 as 135 of 180 before, now in a
    // tall window.
    EXPECT_THAT(display.Screenshot().At(100, 225), Shows(kRed));
}

TEST_F(PictureTest, ATextureToFilmIsClearUntilItsCameraFilmsIt) {
    camera.Background = kBlue;
    camera.Mask = 0;
    AddQuad({0, 0, 2}, kRed);
    Camera& showcase = world.Create("Showcase").Add<Camera>();
    showcase.Clear = Camera::Clearing::Color;
    showcase.Target = Texture::ToFilm(64, 64);
    // The view draws the texture while its camera is off, and must let the blue behind it show.
    showcase.Owner().SetActive(false);
    Object& root = world.Create("Interface");
    root.Add<WidgetRoot>();
    root.AddChild("View").Add<TextureView>().Picture = showcase.Target;

    EXPECT_THAT(display.Screenshot().At(160, 90), Shows(kBlue));
    showcase.Owner().SetActive(true);
    engine.Frame();
    EXPECT_THAT(display.Screenshot().At(160, 90), Shows(kRed));
}

TEST_F(PictureTest, SceneryShadowsFollowTheSunAndFiguresCastTheirOwnOnlyAtHighQuality) {
    ModelInstance& yard = SpawnYard();
    SpawnModel(world.Create("Walker"), "walker").Owner().SetPosition({-5, 0, -3});
    const Vec3 toSun = yard.Owner().Get<Lighting>()->Air.ToSun;
    // Follows the sun's ray from a point 1.2 above the walker's feet down to the ground: scaled by
    // 1.2 / toSun.y, the step lowers y by exactly 1.2. The sun has to stand above the horizon for
    // this.
    const Vec3 chestShadow = Vec3(-5, 1.2f, -3) - toSun * (1.2f / toSun.y);
    const int sunny = Seen({-2, 0, 0}).r;
    for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        screen.QualityLevel = quality;
        EXPECT_LT(Seen({2, 0, 0}).r, 0.75f * sunny);
        // Compares two truths: the figure's shadow must be there at High and missing at Low and
        // Medium.
        EXPECT_EQ(Seen(chestShadow).r < 0.75f * sunny, quality == Quality::High);
    }
    EXPECT_LT(Seen({-0.45f, 0, 0}).r, 0.9f * sunny) << "the ground darkens at the foot of a wall";
    // With the sun on the other side, the spot that was dark must light up, so shadows from the
    // old direction may not be kept.
    yard.Owner().Get<Lighting>()->Air.ToSun.x *= -1;
    EXPECT_GT(Seen({2, 0, 0}).r, 0.9f * sunny);
}

TEST_F(PictureTest, OfTooManyLampsNearALongMeshThoseThatReachItLightIt) {
    camera.Owner().SetPose({0, 8, -8}, Euler(40, 0, 0));
    world.Create("Strip")
        .Add<MeshRenderer>(MakeFloorMesh(Vec2(20, 1)),
                           std::make_shared<Material>(Material{.Tint = {0.3f, 0.3f, 0.3f, 1}}))
        .Owner()
        .SetPosition({0, 0, 6});
    const Vec3 end(7, 0, 6);
    const Pixel before = Seen(end);
    const auto addLamp = [&](Vec3 place, Color tint) {
        Object& lamp = world.Create("Lamp");
        lamp.SetPosition(place);
        PointLight& light = lamp.Add<PointLight>();
        light.Tint = tint;
        light.Range = 3;
    };
    // Nearer the camera and the strip's middle than the blue one, but out of reach of the strip itself.
    for (const float x : {-2.0f, 0.0f, 2.0f}) addLamp({x, 1, 2}, kRed);
    addLamp(end + kUp, kBlue);
    EXPECT_GT(Seen(end).b, before.b + 20);
}

TEST_F(PictureTest, ALevelThatTakesAnotherOnesPlaceCastsItsOwnShadows) {
    ModelInstance& first = SpawnYard();
    const int sunny = Seen({-2, 0, 0}).r;
    ASSERT_LT(Seen({2, 0, 0}).r, 0.75f * sunny);
    first.Owner().Destroy();
    engine.Frame();
    Lighting& place = *SpawnYard().Owner().Get<Lighting>();
    // The second yard has the same shape but the opposite sun, so shadows left over from the first
    // would darken the wrong side.
    place.Air.ToSun.x *= -1;
    EXPECT_GT(Seen({2, 0, 0}).r, 0.9f * sunny);
    EXPECT_LT(Seen({-2, 0, 0}).r, 0.75f * sunny);
}

TEST_F(PictureTest, LampsHighlightsAndFogColourWhatTheyReach) {
    ModelInstance& yard = SpawnYard();
    const Vec3 near(2, 0, -2), far(-6, 0, 0);
    const Pixel nearBefore = Seen(near), farBefore = Seen(far);
    Object& lamp = world.Create("Lamp");
    lamp.SetPosition(near + kUp);
    lamp.Add<PointLight>().Tint = kBlue;
    EXPECT_GT(Seen(near).b, nearBefore.b + 40);
    // Out of the lamp's reach the pixel must be the same to the last level.
    EXPECT_EQ(Seen(far), farBefore);

    yard.Look->SetColor("_HighLightColor", kGreen);
    yard.Look->SetFloat("_Effect", 1);
    yard.Look->SetFloat("_Position", 0.5f);
    const Pixel bandAbove = Seen(near);
    // Moving the band from 0.5 to -0.5 must bring its green to this point.
    yard.Look->SetFloat("_Position", -0.5f);
    EXPECT_GT(Seen(near).g, bandAbove.g + 60);

    yard.Look->SetFloat("_Effect", 0);
    EXPECT_THAT(Seen({0, 0, 0}), testing::Not(Shows(Environment().Horizon)));
    camera.Owner().SetRotation(kNoRotation);
    // A point 330 away must have taken on the horizon's colour altogether, while the origin, seen
    // from nearby, had not.
    EXPECT_THAT(Seen({0, 0, 330}), Shows(Environment().Horizon));
}

TEST_F(PictureTest, OnlyWhatIsWhollyOutOfSightIsLeftOut) {
    SpawnYard();
    camera.Owner().SetPose({-5, 1.5f, 0}, Euler(0, 90, 0));
    // The triangle count belongs to the latest picture, so one is taken before each reading. The
    // yard's own count is then subtracted to leave the box's.
    display.Screenshot();
    const int bare = display.TrianglesDrawn();
    Object& box = world.Create("Box");
    box.Add<MeshRenderer>(MakeBoxMesh(Vec3(1)), Material::Overlay(kRed));
    const auto trianglesAt = [&](Vec3 place) {
        box.SetPosition(place);
        display.Screenshot();
        return display.TrianglesDrawn() - bare;
    };
    EXPECT_EQ(trianglesAt({4, 1.5f, 0}), 0) << "behind the wall";
    EXPECT_EQ(trianglesAt({-9, 1.5f, 0}), 0) << "behind the camera";
    // A box has 12 triangles; seen head on, the 2 of its near face remain.
    EXPECT_EQ(trianglesAt({-2, 1.5f, 0}), 2) << "in front, with one face to the camera";
    EXPECT_GT(trianglesAt({4, 1.5f, 5.7f}), 0) << "peeping round the corner";
    // A mirrored scale reverses the winding of the triangles. The box must still show its outside,
    // here the near face at x = 4 - 0.5.
    box.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen({3.5f, 1.5f, 6.1f}), Shows(kRed));
}

TEST_F(PictureTest, ABevelTooNarrowToSeeIsLeftOffAtLowAndMediumQuality) {
    world.Install<ModelLibrary>(TestData("yard"));
    const MeshPtr crate = world.Get<ModelLibrary>().LoadModel("crate")->Nodes[0].Meshes.at(0);
    Mesh withoutCoarse = *crate;
    // An empty coarse range makes this copy draw its bevels in full, which gives the count to
    // compare the crate with.
    for (Mesh::Piece& piece : withoutCoarse.Pieces) piece.CoarseEnd = piece.End;
    const MeshPtr bevelled = std::make_shared<Mesh>(std::move(withoutCoarse)), plain = MakeBoxMesh(Vec3(1));

    Object& box = world.Create("Box");
    MeshRenderer& shown = box.Add<MeshRenderer>(plain, std::make_shared<Material>());
    // Up and to the right, so that three faces and the edges between them look at the camera.
    const auto trianglesAt = [&](float distance, const MeshPtr& mesh) {
        box.SetPosition(Vec3(0.3f, 0.2f, 1) * distance);
        shown.Geometry = mesh;
        display.Screenshot();
        return display.TrianglesDrawn();
    };
    // The crate must match the plain box where Coarse is set and the fully bevelled one elsewhere.
    // Medium depends on distance, 3 against 40; Low drops bevels even at 3, except for a camera
    // that clears depth alone.
    const struct {
        Quality Level;
        float Distance;
        bool Coarse;
        Camera::Clearing Clear = Camera::Clearing::Color; ///< over another camera's picture, as the gun in hand is
    } cases[] = {{Quality::Medium, 3, false},
                 {Quality::Medium, 40, true},
                 {Quality::High, 40, false},
                 {Quality::Low, 3, true},
                 {Quality::Low, 3, false, Camera::Clearing::Depth}};
    for (const auto& [level, distance, coarse, clear] : cases) {
        screen.QualityLevel = level;
        camera.Clear = clear;
        const int sharp = trianglesAt(distance, plain), full = trianglesAt(distance, bevelled);
        ASSERT_LT(sharp, full);
        EXPECT_EQ(trianglesAt(distance, crate), coarse ? sharp : full)
            << distance << " m at quality " << static_cast<int>(level);
    }
}

TEST_F(PictureTest, TextInTheWorldReadsFromLeftToRight) {
    Object& sign = world.Create("Sign");
    sign.SetPosition({0, 0, 3});
    sign.Add<TextMesh>(1.0f).SetText("MM . .");
    const Image picture = display.Screenshot();
    int ink[2] = {};
    // With rows of 320 pixels, i % 320 is the column and dividing by 160 gives the half: i = 500
    // is column 180, on the right. The wide letters come first, so mirrored text would put most of
    // the ink there.
    for (int i = 0; i < std::ssize(picture.Pixels()); ++i) ink[i % 320 / 160] += picture.Pixels()[i].r > 128;
    EXPECT_GT(ink[0], 2 * ink[1]);
    EXPECT_GT(ink[1], 0);
}

TEST_F(PictureTest, TwoWorldsDrawSideBySide) {
    camera.Background = kRed;
    {
        World other;
        Display& second = other.Install<Display>(other, WindowOptions{.Size = {32, 32}, .Offscreen = true});
        EXPECT_THAT(Seen(kForward), Shows(kRed));
        EXPECT_THAT(second.Screenshot().At(5, 5), Shows(kBlack));
    }
    EXPECT_THAT(Seen(kForward), Shows(kRed));
}

} // namespace
} // namespace redoubt
