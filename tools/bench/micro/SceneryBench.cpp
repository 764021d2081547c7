/*
 * Times the rebuilding of a navigation mesh and the casting of single rays in a yard of randomly
 * placed static boxes. Both benchmarks build the yard before their timed loop, so its cost stays
 * out of the results.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

namespace redoubt {
namespace {

constexpr float kYardSize = 90;
constexpr int kBoxes = 600;

// The foot is the middle of the underside, so the centre lies half the height above it. The
// ground, 1 high with its foot at -kUp, thus has its top at height 0, where the boxes stand.
void AddBlock(World& world, Vec3 foot, Vec3 size, float yaw) {
    world.Build([&] {
        Object& block = world.Create("Block");
        block.SetPose(foot + kUp * (size.y / 2), Euler(0, yaw, 0));
        block.Add<BoxCollider>(size).IsStatic = true;
    });
}

Vec3 Somewhere(Random& rng) {
    return Vec3(rng.Range(-0.5f, 0.5f), 0, rng.Range(-0.5f, 0.5f)) * kYardSize;
}

void BuildYard(World& world) {
    Random& rng = world.Rng;
    AddBlock(world, -kUp, {kYardSize, 1, kYardSize}, 0);
    for (int i = 0; i < kBoxes; ++i) {
        const Vec3 size{rng.Range(0.5f, 3.0f), rng.Range(0.8f, 4.0f), rng.Range(0.4f, 1.5f)};
        const Vec3 foot = Somewhere(rng);
        AddBlock(world, foot, size, rng.Range(0.0f, 180.0f));
    }
}

void BuildNavigationMesh(benchmark::State& state) {
    World world;
    BuildYard(world);
    Navigation& navigation = world.Get<Navigation>();
    for (auto _ : state) {
        navigation.Rebuild(kAllLayers);
        benchmark::DoNotOptimize(navigation.NearestPoint(Vec3(0)));
    }
}
BENCHMARK(BuildNavigationMesh)->Unit(benchmark::kMillisecond);

void CastRay(benchmark::State& state) {
    World world;
    BuildYard(world);
    const Physics& physics = world.Get<Physics>();
    for (auto _ : state) {
        // Each ray runs from height 1 down towards a random point on the ground. Drawing both
        // points is part of the timed work.
        const Vec3 from = Somewhere(world.Rng) + kUp;
        benchmark::DoNotOptimize(physics.Raycast(from, Somewhere(world.Rng) - from, 500, kAllLayers));
    }
}
BENCHMARK(CastRay)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace redoubt
