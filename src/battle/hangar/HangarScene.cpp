/*
 * Puts the hangar together in code and leaves it dark until a section needs it. Build hangs the
 * level model under a root far below the base, then reads the camera's settings from that model
 * and places the figures on named marks inside it. The player and the strikers share one routine,
 * which gives a figure its collider, gun, materials and stance, and the strikers then get their id
 * and texts. SouleManager keeps the results and later switches the set and the camera on.
 */
#include "battle/bots/BotKinds.h"
#include "battle/hangar/SouleBot.h"
#include "battle/hangar/SouleCamera.h"
#include "battle/hangar/SouleManager.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/effects/Effect.h"
#include "platform/render/model/ModelInstance.h"

namespace redoubt {
namespace {

/// Far enough under the base that the hangar's camera sees nothing of it.
constexpr Vec3 kHangarPlace{0, -400, 0};
// The lens's far plane, well short of the 400 that part the hangar from the base.
constexpr float kFarthest = 60;

struct Dossier {
    const char* SpecialAbility;
    const char* Description1;
    const char* Description2;
};

/// By striker, in English.
constexpr Dossier kDossiers[] = {
    {"Rifleman", "Steady fire at any range.", "Quick to heal between raids."},
    {"Breacher", "Her shotgun clears a yard.", "Deadliest up close."},
    {"Shield bearer", "His shield stops most shots.", "The toughest of the squad."},
    {"Assault", "Long bursts, quick reloads.", "Keeps defenders pinned."},
    {"Marksman", "One heavy shot from afar.", "Cannot take many hits."},
    {"Heavy gunner", "A storm of lead.", "Slow to reload, hard to stop."},
};
// An index into kDossiers and into BotKinds' Strikers alike, so it has to follow if the order of
// the strikers changes.
constexpr int kShieldBearer = 2;
/// The striker controller's layer for the first striker's stance; the others follow.
constexpr int kFirstStanceLayer = 2;

// The place is relative to the figure, while LookAt takes a point in the world, 0.93 above the
// figure's origin.
void AddPortraitPoint(SouleBot& bot) {
    bot.CameraTrans = bot.Owner().AddChild("Portrait");
    bot.CameraTrans->SetLocalPosition({-1.6f, 1.5f, 5.9f});
    bot.CameraTrans->LookAt(bot.Owner().Position() + kUp * 0.93f);
}

/// It stands at `mark`, and holds the gun of striker `armedLike` as that striker does.
SouleBot& AddFigure(Object& mark, const std::string& model, int armedLike) {
    World& world = mark.GetWorld();
    // SouleManager::Tap casts its ray at this layer and asks what it hits for a SouleBot, so the
    // collider, the layer and the bot belong on the same object.
    mark.SetLayer(Layers::StrikeTeamBuildTime);
    auto& bot = mark.Add<SouleBot>();
    mark.Add<CapsuleCollider>(0.55f, 2.2f, kUp);
    mark.Add<BlobShadow>();
    AddPortraitPoint(bot);

    Object& body = SpawnModel(mark, model).Owner();
    SpawnModel(body.Child("Gun"), world.Get<BotKinds>().Strikers[armedLike].Gun.Model);
    if (armedLike == kShieldBearer) SpawnModel(body.Child("Shield"), BotKinds::kRiotShield);
    // One root is enough, since the gun and the shield hang below the body and SetModelLayer works
    // on whole trees.
    bot.HumanModelRenderers = {body};
    // Runs after the gun and the shield are spawned, so that they are highlighted with the body.
    // The sweep's heights are moved by the mark's height in the world: 0 becomes -400 for a mark
    // on the root's level. The mark must therefore stand at its final height by now.
    for (const ModelInstance* part : body.GetAllInChildren<ModelInstance>()) {
        part->Look->SweepHeights += mark.Position().y;
        bot.MyMaterials.push_back(part->Look);
    }

    Animator& animator = AddAnimator(body, "striker");
    // Striker 3 gets layer 5, and the player, armed like striker 0, gets layer 2.
    animator.SetLayerWeight(kFirstStanceLayer + armedLike, 1);
    // So that they do not all breathe in step.
    animator.Advance(world.Rng.Range(0.0f, 10.0f));
    return bot;
}

// The id picks the row in Strikers, the dossier and the mark, such as "Striker3", so it must be
// within both tables.
SouleBot& AddStriker(Object& hangar, int botId) {
    const BotKind& kind = hangar.GetWorld().Get<BotKinds>().Strikers[botId];
    SouleBot& bot = AddFigure(hangar.Child(Format("Striker{0}", botId)), kind.Model, botId);
    bot.BotID = botId;
    bot.SpecialAbility = GameDic::st(kDossiers[botId].SpecialAbility);
    bot.Description1 = GameDic::st(kDossiers[botId].Description1);
    bot.Description2 = GameDic::st(kDossiers[botId].Description2);
    return bot;
}

SouleCamera& AddCamera(Object& parent, const ModelInstance& hangar) {
    const ModelProperties& data = hangar.Source->Nodes.front().Data;
    auto& camera = parent.AddChild("Hangar Camera").Add<SouleCamera>();
    camera.TableTarget = hangar.Owner().Child("TableTarget");
    camera.ATMTransform = hangar.Owner().Child("ATMTransform");
    camera.CamDist = data.Number("CamDist");
    // The model gives this angle in degrees and SouleCamera counts in radians; the field of view
    // below stays in degrees.
    camera.TableCamAngle = glm::radians(data.Number("TableCamAngle"));
    camera.TableCamHeight = data.Number("TableCamHeight");
    camera.TableCamMinHeight = data.Number("TableCamMinHeight");
    camera.TableCamMaxHeight = data.Number("TableCamMaxHeight");

    Object& lens = camera.Owner().AddChild("Lens");
    lens.Add<AudioListener>();
    camera.Lens = lens.Add<Camera>();
    camera.Lens->FieldOfView = data.Number("FieldOfView");
    camera.Lens->Far = kFarthest;
    camera.Lens->Clear = Camera::Clearing::Color;
    camera.Lens->LitBy = hangar.Owner().Get<Lighting>();
    camera.Lens->LitBy->IsDefault = false;
    return camera;
}

} // namespace

void SouleManager::Build(World& world) {
    Object& root = world.Create("Hangar");
    root.SetPosition(kHangarPlace);
    auto& manager = root.Add<SouleManager>();
    const ModelInstance& hangar = SpawnLevel(root, "hangar");
    manager.set_ = hangar.Owner();
    manager.SouleCam = AddCamera(root, hangar);

    manager.Player = AddFigure(hangar.Owner().Child("Player"), "figures/player", 0);
    // The shortest table decides: 6 dossiers, 8 kinds and 7 rows would make 6 figures. FigureOf
    // answers null for the strikers beyond.
    const std::size_t strikers =
        std::min({std::size(kDossiers), world.Get<BotKinds>().Strikers.size(), CommonDB::StrikerBots.size()});
    // Added in the order of their ids, because FigureOf uses the id as the index.
    for (int botId = 0; botId < static_cast<int>(strikers); ++botId)
        manager.SouleBots.emplace_back(AddStriker(hangar.Owner(), botId));

    // Only the set and the camera go dark; the root with the manager stays active, and
    // EnterSection turns both on together.
    manager.set_->SetActive(false);
    manager.SouleCam->Owner().SetActive(false);
}

} // namespace redoubt
