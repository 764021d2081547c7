#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

// Scenery that moves by itself.
namespace redoubt {

/// Drives the lamp on its object from a curve.
class PoliceCarLightAnimation final : public Component {
public:
    /// Seconds.
    float PhaseDiff = 0;
    /// Two quick flashes and a pause.
    Curve Flashes{
        {{0, 0}, {0.06f, 1}, {0.2f, 0.1f}, {0.28f, 1}, {0.45f, 0}, {1, 0}}, Curve::Shape::Linear, Curve::Wrap::Loop};
    float SpeedMltplyr = 1, AmountMltplyr = 1;

    void Update() override;
};

/// Lists the children of its object as a level's marked places to enter by. A strike takes its own from the region's
/// baked spawn points.
class SpawnPointManager final : public Component {
public:
    std::vector<Ref<Object>> SpawnPoints;

    void OnFirstFrame() override;
};

/// Keeps its object facing the player.
class BillboardClouds final : public Component {
public:
    void Update() override;
};

/// Shows the battle's clock in the 3D text on its object.
class BombTimer final : public Component {
public:
    void Update() override;
};

/// Tints all that the camera on its object draws.
class SimpleColorCorrection final : public Component {
public:
    Color ColorCorrection = kWhite;

    void Update() override;
};

} // namespace redoubt
