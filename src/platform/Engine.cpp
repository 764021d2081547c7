#include "platform/Engine.h"

namespace redoubt {
namespace {

/// Runs one step of a system, if the world has that system.
template <class System, class Result>
void Step(World& world, Result (System::*step)()) {
    if (System* system = world.TryGet<System>()) (system->*step)();
}

} // namespace

void Engine::Frame(float realSeconds) {
    world_.AdvanceClock(realSeconds);

    world_.MainThread.RunPosted();

    world_.RunSceneLoad();
    world_.RunFirstFrames();

    world_.RunFixedSteps([&] {});

    world_.RunUpdates();
    world_.RunTasks();

    world_.RunLateUpdates();

    world_.RunDestruction();
}

void Engine::Run(float seconds) {
    for (int frames = RoundToInt(seconds / kSteadyStep); frames > 0; --frames) Frame();
}

} // namespace redoubt
