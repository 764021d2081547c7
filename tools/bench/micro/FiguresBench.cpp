#include <benchmark/benchmark.h>

#include "battle/Layers.h"
#include "battle/bots/BotStriker.h"
#include "battle/bots/BotTemplates.h"
#include "battle/bots/gun/BotWeapon.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace redoubt {
namespace {

/// Twenty defenders and three strikers.
constexpr int kFigures = 23;

/// Running on the spot and at an angle, which is the dearest thing a figure does.
BotStriker& AddRunner(World& world, Vec3 place) {
    BotStriker& bot = BuildStriker(world.Create("Place"));
    bot.Owner().SetPosition(place);
    bot.Weapon->Reset(0, 0, *bot.Graph);
    bot.AnimatorComponent->ApplyRootMotion = false;
    bot.AnimatorComponent->SetFloat("VSpeed", 1);
    bot.AnimatorComponent->SetFloat("HSpeed", 0.5f);
    bot.AnimatorComponent->SetLayerWeight(2, 1);
    return bot;
}

void Topple(BotStriker& bot) {
    bot.AnimatorComponent->SetEnabled(false);
    for (const BotBodyPart* part : bot.Owner().GetAllInChildren<BotBodyPart>())
        part->RigidBodyComponent->IsKinematic = false;
}

/// One frame with a fixed step and a shot through the hit boxes. The argument is how many figures are rag dolls, which
/// are kept awake.
void StepFigures(benchmark::State& state) {
    Engine engine;
    World& world = engine.GetWorld();
    SetUpCollisions(world);
    Object& ground = world.Create("Ground");
    ground.SetLayer(Layers::WorldCollision);
    ground.Add<BoxCollider>(Vec3(200, 1, 200), -kUp / 2.0f);
    std::vector<Rigidbody*> fallen;
    for (int i = 0; i < kFigures; ++i) {
        BotStriker& bot = AddRunner(world, kForward * (3.0f * i));
        if (i >= state.range()) continue;
        Topple(bot);
        fallen.push_back(bot.Spine->Get<Rigidbody>());
    }
    for (auto _ : state) {
        for (Rigidbody* chest : fallen) chest->AngularVelocity.y += 0.01f;
        engine.Frame(Clock::kFixedStep);
        benchmark::DoNotOptimize(world.Get<Physics>().Raycast({0, 1.3f, -5}, kForward, 500, kAllLayers));
    }
}
BENCHMARK(StepFigures)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace redoubt
