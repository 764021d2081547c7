/*
 * Gives physics and navigation tests a running engine with ground underfoot and short ways to add
 * static blocks, bare objects and balls.
 */
#pragma once

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace redoubt {

/// A world with flat ground whose top is at y = 0.
struct Yard {
    static constexpr int kScenery = 1, kThings = 2;

    // Blocks are placed by their centres: half of the thickness of 1 above -0.5 puts the top at 0.
    // The ground reaches 45 metres each way.
    explicit Yard(std::uint64_t seed = 1) : Game(seed) { Block({0, -0.5f, 0}, {90, 1, 90}); }

    BoxCollider& Block(Vec3 centre, Vec3 size, Quat rotation = kNoRotation) {
        return Scene.Build([&]() -> BoxCollider& {
            auto& box = Place(centre, kScenery).Add<BoxCollider>(size);
            box.Owner().SetRotation(rotation);
            box.IsStatic = true;
            return box;
        });
    }

    Object& Place(Vec3 position, int layer = kThings) {
        Object& object = Scene.Create("Thing");
        object.SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    Rigidbody& Ball(Vec3 position, float radius = 0.25f) {
        Object& ball = Place(position);
        ball.Add<SphereCollider>(radius);
        return ball.Add<Rigidbody>();
    }

    // Must stay the first member: Scene refers into Game, and Solids is fetched through Scene.
    Engine Game;
    World& Scene = Game.GetWorld();
    Physics& Solids = Scene.Get<Physics>();
};

} // namespace redoubt
