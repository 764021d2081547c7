/*
 * Drives a world through one frame in a fixed order: clock, input, scene loading, physics,
 * updates, animation, late updates, sound and picture. Each stage works on what the earlier ones
 * left, so moving a step changes what later ones see.
 */
#include "platform/Engine.h"

#include "platform/Display.h"
#include "platform/animation/Animations.h"
#include "platform/audio/Audio.h"
#include "platform/core/Preferences.h"
#include "platform/input/EventPump.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/net/Http.h"
#include "platform/outside/desktop/StandIns.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {
namespace {

/// Runs one step of a system, if the world has that system.
template <class System, class Result>
void Step(World& world, Result (System::*step)()) {
    // TryGet leaves an absent system absent, so its step is skipped.
    if (System* system = world.TryGet<System>()) (system->*step)();
}

} // namespace

void Engine::Frame(float realSeconds) {
    world_.AdvanceClock(realSeconds);

    Step(world_, &EventPump::Pump);
    Step(world_, &Display::Poll);
    Step(world_, &Input::BeginFrame);
    Step(world_, &Widgets::HandleInput);
    world_.MainThread.RunPosted();
    Step(world_, &Http::Update);
    Step(world_, &StandIns::Update);

    world_.RunSceneLoad();
    world_.RunFirstFrames();

    world_.RunFixedSteps([&] { Step(world_, &Physics::Step); });
    Step(world_, &Physics::Interpolate);
    Step(world_, &Navigation::Update);

    world_.RunUpdates();
    world_.RunTasks();
    // Runs after the updates, so parameters they set show in this frame, and before the late
    // updates, which then find the nodes posed.
    Step(world_, &Animations::Update);

    world_.RunLateUpdates();
    Step(world_, &Widgets::Refresh);

    Step(world_, &Audio::Update);
    Step(world_, &Display::Draw);
    world_.RunDestruction();
    if (auto* preferences = world_.TryGet<Preferences>()) preferences->Update(realSeconds);
}

void Engine::Run(float seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and zero or negative time runs none.
    for (int frames = RoundToInt(seconds / kSteadyStep); frames > 0; --frames) Frame();
}

} // namespace redoubt
