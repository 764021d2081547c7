/*
 * Small scenery behaviours: one lists its object's children once, on the first frame, and the
 * others, as they update, rewrite a light, a text, a camera tint or a rotation.
 */
#include "battle/level/Props.h"

#include "battle/hud/WidgetStrike.h"
#include "battle/player/PlayerAssets.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/TextMesh.h"
#include "platform/widgets/Label.h"
#include "ui/GUIManager.h"

namespace redoubt {

void PoliceCarLightAnimation::Update() {
    // At speed 2 and a delay of 0.5 s, a time of 1.5 s reads the curve at 2, which loops back to
    // its start.
    Owner().Get<PointLight>()->Intensity = Flashes.Evaluate((Time().Now - PhaseDiff) * SpeedMltplyr) * AmountMltplyr;
}

void SpawnPointManager::OnFirstFrame() {
    for (Object* point : Owner().Children()) SpawnPoints.emplace_back(point);
}

void BillboardClouds::Update() {
    if (PlayerAssets::Me) Owner().LookAt(PlayerAssets::Me->FPSCamera->Owner().Position());
}

void BombTimer::Update() {
    if (const auto& hud = GUIManager::Me->StrikeHUD) Owner().Get<TextMesh>()->SetText(hud->lblTime->Text);
}

void SimpleColorCorrection::Update() {
    Owner().Get<Camera>()->Tint = ColorCorrection;
}

} // namespace redoubt
