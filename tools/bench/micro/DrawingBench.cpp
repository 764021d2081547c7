#include <benchmark/benchmark.h>

#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeSmoothing.h"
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

/// The edge smoothing of a 1280 x 720 picture of stripes, every pixel on an edge, in so many threads.
void SmoothEdges(benchmark::State& state) {
    const glm::ivec2 size(1280, 720);
    Image picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture.At(x, y) = (x + y) % 5 < 2 ? Pixel{200, 180, 40, 255} : Pixel{30, 60, 90, 255};
    EdgeSmoothing smoothing(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        // Smoothing the same picture over and over would soon leave nothing to smooth.
        state.PauseTiming();
        Image smoothed = picture;
        state.ResumeTiming();
        smoothing.Smooth(smoothed.Pixels(), size);
        benchmark::DoNotOptimize(smoothed.Pixels().data());
    }
}

BENCHMARK(SmoothEdges)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(4)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Smoke of half the size laid over a 1280 x 720 picture in one thread: where the depth is even, or where posts a
/// few pixels wide stand in front of the ground all over it, so that every pass of the inner loop meets an edge.
void LaySmoke(benchmark::State& state) {
    const glm::ivec2 size(1280, 720), layerSize = size / 2;
    const bool edges = state.range(0) != 0;
    Image picture(size.x, size.y), layer(layerSize.x, layerSize.y);
    std::vector<float> depths(picture.Pixels().size()), layerDepths(layer.Pixels().size());
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const bool post = edges && x % 11 < 3;
            picture.At(x, y) = post ? Pixel{200, 30, 30, 255} : Pixel{20, 90, 40, 255};
            depths[y * size.x + x] = post ? 0.3f : 0.99f;
        }
    for (int y = 0; y < layerSize.y; ++y)
        for (int x = 0; x < layerSize.x; ++x) {
            const auto alpha = static_cast<std::uint8_t>(60 + (x * 7 + y * 3) % 120);
            layer.At(x, y) = Pixel{static_cast<std::uint8_t>(alpha / 2), static_cast<std::uint8_t>(alpha / 2),
                                   static_cast<std::uint8_t>(alpha / 2), alpha};
            layerDepths[y * layerSize.x + x] = edges && (2 * x) % 11 < 3 ? 0.3f : 0.99f;
        }
    EdgeSmoothing smoothing(1);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Image laid = picture;
        state.ResumeTiming();
        smoothing.Lay(laid.Pixels(), size, layer.Pixels(), layerSize, depths, layerDepths);
        benchmark::DoNotOptimize(laid.Pixels().data());
    }
}

BENCHMARK(LaySmoke)->ArgName("edges")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace redoubt
