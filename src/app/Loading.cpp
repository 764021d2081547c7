/*
 * Plays the logo scene that leads to the main one, and builds the similar overlay that follows it.
 * Build creates the widgets and the sound, OnFirstFrame hides them and applies the resolution, and
 * Update then works through the delays by the clock: fade, sound, load. The scene load it holds in
 * op doubles as the sign that loading has begun.
 */
#include "app/Loading.h"

#include "app/Scenes.h"
#include "game/ServerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Preferences.h"
#include "platform/render/Screen.h"
#include "screens/home/WidgetSplashScreen.h"
#include "ui/elements/GUIWaiting.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// Seconds after the start.
constexpr float FadeStart = 0.02f, AudioDelay = 0.05f, LoadDelay = 0.35f;
/// Alpha per second.
constexpr float FadeSpeed = 3.5f;
/// Degrees per frame.
constexpr float RingRotationSpeed = -6;

const Anchors kRing = Anchors::Around({0.5f, 0.2f}, {48, 48});

// The backdrop is a sibling of the returned panel, not its child, so fading the panel leaves the
// backdrop opaque.
Widget& LogoPanel(Object& object) {
    Widget& root = object.Add<WidgetRoot>();
    kit::Block(root, "Back", {}, Tone::Backdrop);
    Widget& panel = kit::Group(root, "MainPanel");
    WidgetSplashScreen::AddLogo(panel);
    return panel;
}

/// 0 is the display's own height.
int LinesFor(int resolution) {
    // A stored value other than 1 or 2 also ends up at the display's own height.
    return resolution == 1 ? 480 : resolution == 2 ? 720 : 0;
}

} // namespace

void Loading::Build(World& world) {
    Object& object = world.Create("Loading");
    auto& loading = object.Add<Loading>();
    loading.MainPanel = LogoPanel(object);
    loading.LoadingRing = kit::Picture(*loading.MainPanel, "LoadingRing", kRing, "spinner", Tone::Accent);
    loading.aduioSrc = object.Add<AudioSource>(AudioClip{"loading"});
}

// Asks HasKey rather than testing for 0, because 0 is a valid choice. A first run stores 2, which
// gives 720 lines.
void Loading::OnFirstFrame() {
    MainPanel->Alpha = LoadingRing->Alpha = 0;
    SetShown(*LoadingRing, false);

    auto& preferences = System<Preferences>();
    if (!preferences.HasKey("Resolution")) preferences.SetInt("Resolution", 2);
    System<Screen>().MaxRenderHeight = LinesFor(preferences.GetInt("Resolution"));
}

// At 3.5 per second the logo takes about 0.29 seconds to fade in, so from 0.02 it is full at about
// 0.31, just before the load starts at 0.35.
void Loading::Update() {
    const float now = Time().Now, fade = FadeSpeed * Time().Delta;
    if (now > FadeStart) MainPanel->Alpha = Clamp01(MainPanel->Alpha + fade);
    // The exchange runs only once the delay has passed, so the flag is set in the same frame that
    // plays the sound.
    if (now > AudioDelay && !std::exchange(AudioPlayed, true)) aduioSrc->Play();
    if (op) {
        LoadingRing->Alpha = Clamp01(MainPanel->Alpha + fade);
        Object& ring = LoadingRing->Owner();
        ring.SetLocalRotation(ring.LocalRotation() * Euler(0, 0, RingRotationSpeed));
    } else if (now > LoadDelay) {
        SetShown(*LoadingRing, true);
        // Setting op moves later frames to the branch above, so the load is requested once.
        op = GetWorld().LoadScene(kMainScene);
    }
}

void BuildStartUpOverlay(ServerManager& server) {
    server.UI = server.Owner().AddChild("Start-up Overlay");
    Widget& panel = LogoPanel(*server.UI);
    GUIWaiting::Build(panel, "Waiting", kRing);
    Label& lblUserId =
        kit::Text(panel, "lblUserId", Anchors::BottomBand(28, 8), {Type::Caption, Align::Center, Tone::Outline});
    // The label is built before the id is known, and fills in when the server manager reports it.
    server.UserIdRead.Connect(lblUserId, [&lblUserId](const std::string& id) { lblUserId.Text = id; });
}

} // namespace redoubt
