/*
 * Puts a level together from its model: scenery, colliders, moving props, covers, and the manager
 * with its camera and layout plane. `BuildLevel` spawns the scenery first, because the later steps
 * search its nodes for names, marks and properties. The manager's fields are filled in after the
 * component is added, and its `OnCreate` reads them, so it must not run before they are set.
 * Settings for the whole level come from the model's first node, with defaults for ambience, music
 * and the strike's field of view.
 */
#include "battle/level/LevelTemplate.h"

#include "battle/bots/BotTemplates.h"
#include "battle/level/BuildTimeCamera.h"
#include "battle/level/LayoutGrid.h"
#include "battle/level/LevelManager.h"
#include "battle/level/LineOfSight.h"
#include "battle/level/Props.h"
#include "game/Layers.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/ModelColliders.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/model/ModelInstance.h"
#include "ui/kit/Theme.h"

namespace redoubt {
namespace {

// The home view of a level without marks of its own.
constexpr Vec3 kPromoTarget{-6, 0, 9}, kPromoStart{10, 19, -20};
// The editing view: where it first looks, from how far and how steeply, and how far a pan may show.
// A new tower lands where it looks, so that spot is free in every start layout.
constexpr Vec3 kEditTarget{2, 0, 11};
constexpr float kEditDistance = 46, kEditPitch = 58;
constexpr float kPanAcross = 52, kPanNorth = 50, kPanSouth = 42;

Object& AddPoint(Object& parent, std::string name, Vec3 position) {
    Object& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(position);
    return point;
}

// A mark in the model wins over the default position; without one, a point of that name is added
// below the scenery.
Object& MarkOr(ModelInstance& scenery, const std::string& name, Vec3 position) {
    Object* mark = scenery.Find(name);
    return mark ? *mark : AddPoint(scenery.Owner(), name, position);
}

void AddEditingRig(BuildTimeCamera& camera, Object& parent) {
    const Quat tilt = Euler(kEditPitch, 0, 0);
    // Steps back from the target along the view. At 58 degrees and a distance of 46, the rig
    // stands about 39 above the target and 24.4 behind it.
    camera.EditLayTransform = AddPoint(parent, "Editing Rig", kEditTarget - tilt * kForward * kEditDistance);
    camera.EditLayTransform->SetRotation(tilt);
    camera.EditLayFOV = 38;
    camera.EditLaySensitivity = {0.73f, 0.86f};
    // The markers limit what a pan may show. At 52 to either side they lie 17 beyond the layout's
    // edge at 35, so towers on the rim can still be brought well into view.
    camera.LeftBound = AddPoint(parent, "Left Bound", -kRight * kPanAcross);
    camera.RightBound = AddPoint(parent, "Right Bound", kRight * kPanAcross);
    camera.TopBound = AddPoint(parent, "Top Bound", kForward * kPanNorth);
    camera.BottomBound = AddPoint(parent, "Bottom Bound", -kForward * kPanSouth);
}

/// It lies below the manager, and so goes off with it for a strike.
BuildTimeCamera& BuildCamera(Object& manager, ModelInstance& scenery) {
    Object& object = manager.AddChild("Build Camera");
    auto& camera = object.Add<BuildTimeCamera>();
    camera.Me = object.Add<Camera>();
    camera.Me->Near = 1;
    camera.Me->Mask = ~MaskOf(Layers::ShowcaseObjects, Layers::StrikeTeamBuildTime, Layers::Player);
    camera.Me->LitBy = scenery.Owner().Get<Lighting>();
    object.Add<AudioListener>();

    // The glide starts gently, at 0.01, and reaches 0.5 after 1.2 seconds; `GlideTo` reads these
    // values as shares for a sixtieth of a second.
    camera.Curve1 = camera.Curve2 = Curve{{0, 0.01f}, {0.35f, 0.09f}, {0.9f, 0.2f}, {1.2f, 0.5f}};
    camera.PromoFOV = 44;
    camera.PromoTarget = MarkOr(scenery, "PromoTarget", kPromoTarget);
    camera.PromoTransform = MarkOr(scenery, "PromoTransform", kPromoStart);
    AddEditingRig(camera, manager);
    return camera;
}

LineOfSight& BuildLineOfSight(Object& manager) {
    // `LevelManager` measures grid positions in this object's rectangle, so it is built from the
    // shared grid's area and not from the size of the level.
    LineOfSight& sight = LineOfSight::Build(manager, kLayoutGrid.Area);
    sight.OKColor = Color::Hex(0x1FD65A);
    sight.NOKColor = theme::ColorOf(Tone::Enemy);
    sight.FallOff = Curve{{0, 0.55f}, {0.8f, 0.32f}, {1, 0.3f}};
    return sight;
}

void BringPropsToLife(ModelInstance& scenery) {
    // The instance's nodes and the model's are read by the same index, so the two lists must stay
    // in step. Node 0 is skipped here; it carries the level's settings.
    for (std::size_t node = 1; node < scenery.Nodes.size(); ++node) {
        const ModelProperties& data = scenery.Source->Nodes[node].Data;
        Object& object = *scenery.Nodes[node];
        if (object.Name() == "SpawnPoints") object.Add<SpawnPointManager>();
        if (data.Number("Billboard") != 0) object.Add<BillboardClouds>();
        // Tested by presence, not by value, because 0 is a valid phase.
        if (!data.Entries.contains("Flash")) continue;
        for (PointLight* lamp : object.GetAllInChildren<PointLight>()) {
            auto& flashing = lamp->Owner().Add<PoliceCarLightAnimation>();
            flashing.PhaseDiff = data.Number("Flash");
            // Takes the lamp's intensity as the model set it, so that the flashing scales with
            // each lamp.
            flashing.AmountMltplyr = lamp->Intensity;
        }
    }
}

} // namespace

LevelManager& BuildLevel(World& world, const LevelPtr& level) {
    Object& root = world.Create("Level");
    ModelInstance& scenery = SpawnLevel(root, level);
    AddColliders(scenery, Layers::WorldCollision);
    BringPropsToLife(scenery);
    BuildCovers(root, *level);

    Object& object = root.AddChild("Level Manager");
    auto& manager = object.Add<LevelManager>();
    manager.MinMaxY = kLayoutGrid.MinMaxY;
    manager.BuildCamera = BuildCamera(object, scenery);
    manager.LOSPlane = BuildLineOfSight(object);
    // The points hang from the root and not from the manager, whose object is off in a strike,
    // when the pickups are needed.
    manager.BonusPointsParent = root.AddChild("Bonus Points");
    for (const Vec3 point : level->BonusPoints) AddPoint(*manager.BonusPointsParent, "Bonus Point", point);

    // Names must match exactly, and several nodes may bear the same one. Each match is switched
    // with whatever lies below it.
    for (const Ref<Object>& node : scenery.Nodes) {
        if (node->Name() == "AttackTimeOnly") manager.AttackTimeOnlyObjects.push_back(node);
        if (node->Name() == "BuildTimeOnly") manager.BuildtTimeOnlyObjects.push_back(node);
    }
    const ModelProperties& data = level->Nodes.front().Data;
    manager.AmbientAudioClip = AudioClip{data.Text("Ambience", "ambience_desert")};
    manager.BackgroundMusicClip = AudioClip{data.Text("Music", "music_strike")};
    manager.AttackCamFOV = data.Number("AttackCamFOV", 55);
    // The tint needs exactly three numbers; with any other count the camera gets no colour
    // correction.
    if (const std::vector<float> tint = data.Numbers("HomeTint"); tint.size() == 3)
        manager.BuildCamera->Owner().Add<SimpleColorCorrection>().ColorCorrection = {tint[0], tint[1], tint[2]};
    return manager;
}

} // namespace redoubt
