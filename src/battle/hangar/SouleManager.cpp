/*
 * Links the screens and the player's touch to the figures and the camera. EnterSection lights the
 * hangar and picks the first selection, Tap changes it, and both go through Select, which keeps at
 * most one figure selected. InitializeFigures must have run before the figures can show labels.
 */
#include "battle/hangar/SouleManager.h"

#include "battle/hangar/SouleBot.h"
#include "battle/hangar/SouleCamera.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

constexpr float kPickDistance = 200;
/// Radians, and metres, for each unit of a drag.
constexpr float kDragTurn = 0.04f, kDragRise = -0.3f;

} // namespace

SouleBot* SouleManager::FigureOf(int botId) {
    return Me && botId >= 0 && botId < std::ssize(Me->SouleBots) ? Me->SouleBots[botId].Get() : nullptr;
}

void SouleManager::InitializeFigures(Widget& sheet) {
    for (const Ref<SouleBot>& bot : SouleBots) bot->Initialize(sheet);
    Player->Initialize(sheet);
}

void SouleManager::EnterSection(const SectionStruct& row, SECTION previous) {
    const bool seen = row.VisibleCamera == SectionStruct::CAMERA::Soule;
    set_->SetActive(seen);
    SouleCam->Owner().SetActive(seen);

    const bool inHeadquarters = row.Section == SECTION::HeadQuarter;
    Select(inHeadquarters ? Player.Get() : nullptr);
    // Only moves between the headquarters and the vault glide. Otherwise the timer is left alone,
    // and once 1.3 seconds have passed since the last glide the camera takes its pose at once.
    if (inHeadquarters ? previous == SECTION::ATM : row.Section == SECTION::ATM && previous == SECTION::HeadQuarter)
        SouleCam->ChangeState();
}

void SouleManager::Tap(Vec2 screenPos) {
    const auto hit = System<Physics>().Raycast(SouleCam->Lens->ScreenRay(screenPos), kPickDistance,
                                               GameManager::Me->LayerStrikeTeamBuildTime);
    SouleBot* tapped = hit ? hit->Target().Get<SouleBot>() : nullptr;
    // A second tap on the same figure neither plays the sound nor opens its panel again.
    if (tapped && tapped->IsSelected()) return;
    Select(tapped);
    if (tapped)
        System<Audio>().Play(AudioClip{"ui_select"}, GameManager::Me->GUIVolume);
    else
        GUIManager::GoToSubSection(SUBSECTION::None);
}

void SouleManager::Drag(Vec2 smoothAxis) {
    SouleCam->TableCamAngle += smoothAxis.x * kDragTurn;
    // May overshoot; SouleCamera clamps the height in its LateUpdate.
    SouleCam->TableCamHeight += smoothAxis.y * kDragRise;
}

void SouleManager::Select(SouleBot* figure) {
    Player->SetSelected(false);
    for (const Ref<SouleBot>& bot : SouleBots) bot->SetSelected(false);
    if (figure) figure->SetSelected(true);
}

} // namespace redoubt
