/*
 * Moves the camera after the frame's updates, toward a pose worked out afresh for the current
 * section; in other sections it stays where it is. Input may push the height past its limits,
 * since it is clamped here before use.
 */
#include "battle/hangar/SouleCamera.h"

#include "platform/render/Camera.h"
#include "ui/GUIManager.h"
#include "ui/kit/Theme.h"

namespace redoubt {
namespace {

/// Radians a second.
constexpr float kDrift = 0.001f;

} // namespace

void SouleCamera::LateUpdate() {
    TableCamHeight = Clamp(TableCamHeight, TableCamMinHeight, TableCamMaxHeight);
    if (GUIManager::IsIn(SECTION::HeadQuarter))
        Circle();
    else if (GUIManager::IsIn(SECTION::ATM))
        Approach(ATMTransform->Position(), ATMTransform->Rotation(), 0, Curve2.Evaluate(Time().Now - _Timer));
}

void SouleCamera::Circle() {
    TableCamAngle += kDrift * Time().Delta;
    const Vec3 away =
        Normalized(Vec3(CamDist * std::sin(TableCamAngle), TableCamHeight, CamDist * std::cos(TableCamAngle)));
    // The width of one UI unit at the table's distance: with a CamDist of 10 and a field of view
    // of 60 degrees, 11.5 metres span kUiHeight units.
    const float metresPerUnit = 2 * CamDist * std::tan(glm::radians(Lens->FieldOfView / 2)) / kUiHeight;
    Approach(TableTarget->Position() + away * CamDist, LookRotation(-away),
             (kPanelWidth + theme::kMargin) / 2 * metresPerUnit, Curve1.Evaluate(Time().Now - _Timer));
}

void SouleCamera::Approach(Vec3 position, Quat rotation, float lensShift, float weight) {
    Owner().SetPose(Lerp(Owner().Position(), position, weight), Lerp(Owner().Rotation(), rotation, weight));
    Object& lens = Lens->Owner();
    lens.SetLocalPosition(Lerp(lens.LocalPosition(), kRight * lensShift, weight));
}

} // namespace redoubt
