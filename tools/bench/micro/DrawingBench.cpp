#include <benchmark/benchmark.h>

#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelInstance.h"

namespace redoubt {
namespace {

/// A 1280 x 720 frame of the first region, from the home view or from eye level.
void DrawFrame(benchmark::State& state) {
    Engine engine;
    World& world = engine.GetWorld();
    const Display& display = world.Install<Display>(world, WindowOptions{.Offscreen = true});
    world.Get<Screen>().QualityLevel = static_cast<Quality>(state.range(0));
    SpawnLevel(world.Create("Region"), "Level0");
    Object& eye = world.Create("Camera");
    eye.SetPosition(state.range(1) ? Vec3(-24, 22, -38) : Vec3(0, 1.7f, -31));
    eye.LookAt({0, 1.5f, 0});
    eye.Add<Camera>().FieldOfView = 50;
    engine.Run(0.1f);

    for ([[maybe_unused]] auto _ : state) engine.Frame();
    state.counters["triangles"] = display.TrianglesDrawn();
}

BENCHMARK(DrawFrame)
    ->ArgNames({"quality", "aerial"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace redoubt
