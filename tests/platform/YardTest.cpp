// Every system of the platform in one scene. With REDOUBT_WATCH set to a folder, the pictures are saved there, and
// with SDL_VIDEODRIVER=x11 as well the scene plays in a real window.
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ClipSet.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/JsonField.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/ModelColliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextInput.h"
#include "support/Near.h"
#include "support/TestData.h"

namespace redoubt {
namespace {

// AddColliders puts the yard's colliders on this layer, and the navigation is rebuilt from the
// mask of the same layer, so the two uses must agree.
constexpr int kSceneryLayer = 1;

// Counts the pixels whose red exceeds 200, which on the dark panel means the strokes of light
// text. The far edges are exclusive: an area from Y 10 with height 26 covers rows 10 to 35, and an
// empty area gives 0.
int CountBright(const Image& picture, const Rect& area) {
    int count = 0;
    for (int y = RoundToInt(area.Y); y < area.Max().y; ++y)
        for (int x = RoundToInt(area.X); x < area.Max().x; ++x) count += picture.At(x, y).r > 200;
    return count;
}

class YardTest : public testing::Test {
protected:
    // The colliders must be in place before Rebuild, which builds the walkable ground from them.
    // The level has to contain nodes named Start and Goal, since both are used without a check.
    YardTest() {
        display.Drawing = onDisplay;
        AddColliders(yard, kSceneryLayer);
        world.Get<Navigation>().Rebuild(MaskOf(kSceneryLayer));
        // Eleven units in front of the yard and 4.5 up, pitched 15 degrees down and turned 6 to
        // the left. World +x therefore lies to the right of the picture and of the listener. The
        // pixel positions checked in the test depend on this pose.
        camera.Owner().SetPose({-0.5f, 4.5f, -11}, Euler(15, -6, 0));
        camera.Owner().Add<AudioListener>();
        camera.FieldOfView = 50;
        walker.Owner().SetPosition(yard.Find("Start")->Position());
        Object& sign = yard.Owner().AddChild("Sign");
        sign.SetPosition(goal + kUp * 2.6f);
        sign.Add<TextMesh>(0.6f).SetText("GOAL");
    }

    // The new object belongs to the parent's object, so the reference holds only as long as that
    // object does.
    template <class T>
    T& AddWidget(Widget& parent, const Anchors& edges) {
        T& widget = parent.Owner().AddChild("Widget").Add<T>();
        widget.Edges = edges;
        return widget;
    }

    // Shaping is switched on for each label because Persian letters change form with their
    // neighbours and run from right to left.
    Label& AddLabel(Widget& parent, const Anchors& edges, const std::string& text) {
        Label& label = AddWidget<Label>(parent, edges);
        label.Text = text;
        label.FontSize = 28;
        label.ShapesText = true;
        return label;
    }

    /// Each joint becomes a body in the shape of its collider box.
    void MakeRagDoll() {
        world.Build([&] {
            for (const ColliderBox& box : walker.Source->Colliders) {
                Object& limb = *walker.Nodes[box.Node];
                limb.Add<BoxCollider>(box.Size, box.Center);
                // The speed grows with height: a joint at 1.6 starts at 2.4 along x and one at the
                // ground hardly moves, so the figure topples instead of sliding away.
                limb.Add<Rigidbody>(8).Velocity = {1.5f * limb.Position().y, 0, 0};
                // The parent has a collider only if its own box came earlier in the list, so boxes
                // must be listed from the root outwards. A box whose direct parent has none starts
                // a body without a joint.
                if (auto* base = limb.Parent()->Get<BoxCollider>()) limb.Add<Joint>().Connect(*base);
            }
        });
    }

    // The picture is returned whether or not it is saved, so the checks are the same with and
    // without a watch folder.
    Image Look(const std::string& name) {
        Image picture = display.Screenshot();
        if (watchFolder) picture.Save(Path(watchFolder) / (name + ".png"));
        return picture;
    }

    // Gives the colour drawn where the place projects, even if something nearer covers it. The
    // place must be in front of the camera and inside the picture.
    Pixel At(const Image& picture, Vec3 place) const {
        const Vec3 point = camera.WorldToScreen(place);
        return picture.At(FloorToInt(point.x), FloorToInt(point.y));
    }

    const char* watchFolder = std::getenv("REDOUBT_WATCH");
    const bool onDisplay = watchFolder && std::getenv("SDL_VIDEODRIVER") != std::string_view("offscreen");
    // Members are initialised from top to bottom, and each one below uses those above: the world
    // comes from the engine, the models are spawned after their library is installed, and the goal
    // is read from the spawned yard.
    Engine engine;
    World& world = engine.GetWorld();
    Display& display = world.Install<Display>(world, WindowOptions{.Title = "Yard", .Offscreen = !onDisplay});
    ModelLibrary& library = world.Install<ModelLibrary>(TestData("yard"));
    ModelInstance& yard = SpawnLevel(world.Create("Yard"), "yard");
    ModelInstance& walker = SpawnModel(world.Create("Walker"), "walker");
    Camera& camera = world.Create("Camera").Add<Camera>();
    const Vec3 goal = yard.Find("Goal")->Position();
};

// One run of the scene in three acts. The order matters: the walking picture is the reference for
// the later ones, and the ragdoll needs the figure to have arrived.
TEST_F(YardTest, EverySystemPlaysItsPart) {
    Sprite& panel = AddWidget<Sprite>(world.Create("Interface").Add<WidgetRoot>(), Anchors::LeftBand(280, 16, 150));
    panel.SpriteName = kSolidSprite;
    panel.Tint = Color::Hex(0x17212C);
    const Label& english = AddLabel(panel, Anchors::TopBand(44, 12), "The yard");
    const Label& persian = AddLabel(panel, Anchors::TopBand(44, 56), "حیاط پایگاه");
    // Twenty rows of 44 units make 880, more than the list shows, so there is something to clip
    // and to scroll.
    auto& list = AddWidget<ScrollView>(panel, Anchors::Fill(12, 100, 12, 116));
    for (int row = 0; row < 20; ++row)
        AddLabel(list, Anchors::TopBand(44, row * 44.0f), "Row " + std::to_string(row + 1));
    auto& field = AddWidget<TextInput>(panel, Anchors::BottomBand(56, 12, 12));
    field.SpriteName = kSolidSprite;
    field.Tint = Color::Hex(0x22303F);
    field.Display = AddLabel(field, Anchors::Fill(8), "");

    // The figure walks round the wall.
    auto& legs = walker.Owner().Add<Animation>(ClipSet::Read(JsonField::Load(TestData("yard/walk.json"))));
    legs.Play("Walk");
    walker.Owner().Add<BlobShadow>().Follows = walker.Find("Body");
    auto& agent = walker.Owner().Add<NavAgent>();
    agent.SetDestination(goal);
    // Stops as the figure crosses x = 0, beside the wall. The limit of 600 frames ends the loop if
    // it never gets there.
    for (int frame = 0; frame < 600 && walker.Owner().Position().x < 0; ++frame) engine.Frame();
    // Being this far forward at the crossing shows that the path bends round the wall instead of
    // passing through it.
    EXPECT_LT(walker.Owner().Position().z, -3.2f);
    const Image walking = Look("walking");
    const Pixel chest = At(walking, walker.Find("Body")->Position() + kUp * 0.3f);
    EXPECT_GT(chest.b, 2 * chest.r);
    // Two spots on the same ground at the same depth are compared, so the check needs no fixed
    // colour for sand.
    EXPECT_LT(At(walking, {2, 0, -1.5f}).r, 0.75f * At(walking, {5, 0, -1.5f}).r) << "the wall's shadow";
    // Rows count upwards from the bottom, so 715 is near the top edge.
    EXPECT_GT(walking.At(640, 715).b, walking.At(640, 715).r + 40) << "the sky";
    EXPECT_GT(CountBright(walking, english.PixelRect()), 200);
    EXPECT_GT(CountBright(walking, persian.PixelRect()), 200);
    // Starts 28 below the list's lower edge and is 26 high, which leaves a gap of 2 so that the
    // edge itself is not counted.
    const Rect belowList{list.PixelRect().X, list.PixelRect().Y - 28, list.PixelRect().Width, 26};
    EXPECT_EQ(CountBright(walking, belowList), 0) << "rows are clipped to the list";

    // The panel answers meanwhile.
    Input& input = world.Get<Input>();
    // Each move is measured from the centre, not from the last move, so the eight steps add up to
    // a drag of 80 upwards. A frame runs between the moves so that they arrive as a gesture spread
    // over time.
    input.Inject(input_event::FingerDown{0, list.PixelRect().Centre()});
    for (int step = 1; step <= 8; ++step) {
        engine.Frame();
        input.Inject(input_event::FingerMove{0, list.PixelRect().Centre() + Vec2(0, step * 10)});
    }
    input.Inject(input_event::FingerUp{0});
    engine.Run(2.5f);
    input.InjectTap(field.PixelRect().Centre());
    // The tap has to be handled before the text arrives, or the field would not yet be the one
    // that receives it.
    engine.Run(0.1f);
    input.Inject(input_event::Text{"Hello"});
    engine.Run(0.1f);
    EXPECT_GT(list.Value(), 0.05f);
    EXPECT_EQ(field.Value(), "Hello");
    EXPECT_THAT(walker.Owner().Position(), IsNear(goal, 0.3f));

    // A blast, seen and heard to the right, fells it.
    agent.SetEnabled(false);
    legs.SetEnabled(false);
    MakeRagDoll();
    // One unit to the right of the goal and three behind it as the camera sees it.
    const Vec3 blast = goal + Vec3(1, 0.3f, 3);
    // A Ref turns false once its object is gone, which is how the end of the test sees that the
    // effect removed itself.
    const Ref<ParticleSystem> particles = PlayParticles(world, "explosion", blast);
    // Recording starts before the sound so that its loud beginning is in the mix.
    world.Get<Audio>().StartRecording();
    world.Get<Audio>().PlayAt(AudioClip{"explosion_frag"}, blast);
    engine.Run(0.25f);
    EXPECT_LT(At(Look("blast"), blast + kUp).b + 30, At(walking, blast + kUp).b) << "flame or smoke";
    engine.Run(3);
    float energy[2] = {};
    const std::vector<float> mix = world.Get<Audio>().TakeRecording();
    // The mix interleaves its channels: even indices are left, odd ones right. The extra 1 in the
    // check below makes silence fail, as 0 is not greater than 1.
    for (std::size_t i = 0; i < mix.size(); ++i) energy[i % 2] += mix[i] * mix[i];
    EXPECT_GT(energy[1], 1.3f * energy[0] + 1);
    EXPECT_FALSE(particles);

    const Vec3 head = walker.Find("Head")->Position();
    // Above 0 means that the head did not sink through the ground, below 0.45 that the figure lies
    // down.
    EXPECT_THAT(head.y, testing::AllOf(testing::Gt(0), testing::Lt(0.45f)));
    // The joints must hold the head at its distance from the body through the fall.
    EXPECT_NEAR(glm::distance(head, walker.Find("Body")->Position()), 0.62f, 0.05f);
    const Image fallen = Look("fallen");
    EXPECT_GT(At(fallen, goal + kUp * 1.3f).r, At(fallen, goal + kUp * 1.3f).b) << "sand where it stood";
    EXPECT_GT(CountBright(fallen, field.PixelRect()), 100);
}

} // namespace
} // namespace redoubt
