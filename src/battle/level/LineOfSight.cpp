#include "battle/level/LineOfSight.h"

#include "battle/base/DefendTower.h"
#include "game/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace redoubt {
namespace {

constexpr int kSide = LineOfSight::LOSLatticeSize;
/// Seconds between two steps of the sweep.
constexpr float kWait = 0.05f;
// Metres. The radius starts at the first, eases toward the last, and stops once it has passed the second.
constexpr float kFirstRadius = 20, kRange = 100, kRadiusGoal = 120;
/// A tower that moves further than this starts the sweep again.
constexpr float kRestartDistance = 0.5f;
/// The sheet lies above roads and kerbs; what a ray meets up to a hair above it is ground.
constexpr float kSheetHeight = 0.12f, kGroundMargin = 0.02f;

} // namespace

LineOfSight& LineOfSight::Build(Object& parent, Rect area) {
    Object& object = parent.AddChild("Line Of Sight");
    object.SetPosition({area.Centre().x, kSheetHeight, area.Centre().y});
    auto& sight = object.Add<LineOfSight>();
    sight.RealRect = area;
    sight.LOSPlaneY = kSheetHeight + kGroundMargin;
    sight.LOSPixelColors.resize(kSide * kSide);
    sight.LOSTexture = std::make_shared<Texture>(kSide, kSide);

    // Column 0 and row 0 lie on the far edges, hence the mesh that is turned round.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            const Vec2 place = area.Min() + area.Size() * Vec2(kSide - column, kSide - row) / float{kSide};
            sight.lattice_.push_back({.Destination = {place.x, sight.LOSPlaneY, place.y}});
        }
    sight.Renderer = object.Add<MeshRenderer>(MakeFloorMesh(-area.Size()), Material::Overlay(kWhite, sight.LOSTexture));
    sight.Renderer->SetEnabled(false);
    return sight;
}

void LineOfSight::SetSelectedTower(DefendTower* tower) {
    _SelectedTower = tower;
    Renderer->SetEnabled(tower != nullptr);
    if (!tower) return;
    // At once, or the sheet would show the last tower's picture until the next step.
    Restart(tower->TargetPosition());
    CastRing();
    Paint(tower->IsPositionCorrect());
}

Color LineOfSight::PaintAt(Vec3 point) const {
    const Vec2 cell = (RealRect.Max() - Vec2(point.x, point.z)) / RealRect.Size() * float{kSide};
    return ToColor(
        LOSTexture->Picture().At(Clamp(RoundToInt(cell.x), 0, kSide - 1), Clamp(RoundToInt(cell.y), 0, kSide - 1)));
}

void LineOfSight::OnEnable() {
    StartRoutine(SweepForEver());
}

Routine LineOfSight::SweepForEver() {
    for (;;) {
        if (_SelectedTower) Sweep();
        co_await Seconds{kWait};
    }
}

void LineOfSight::Sweep() {
    PrevLOSCoverage = LOSCoverage;
    if (LOSCoverage > kRange)
        LOSCalcFinished = true;
    else
        LOSCoverage += kWait * (kRadiusGoal - LOSCoverage);

    const Vec3 towerPoint = _SelectedTower->TargetPosition();
    if (glm::distance(towerPoint, LOSTowerPos) > kRestartDistance) Restart(towerPoint);
    if (!LOSCalcFinished) CastRing();
    // A nudge too small for a restart may still cross the edge of what is allowed.
    const bool allowed = _SelectedTower->IsPositionCorrect();
    if (!LOSCalcFinished || allowed != paintedAsAllowed_) Paint(allowed);
}

void LineOfSight::Restart(Vec3 towerPoint) {
    LOSCalcFinished = false;
    LOSCoverage = kFirstRadius;
    PrevLOSCoverage = 0;
    LOSTowerPos = towerPoint;
    for (LatticePoint& point : lattice_) {
        point.Distance = glm::distance(point.Destination, towerPoint);
        point.Value = 0;
    }
}

void LineOfSight::CastRing() {
    const Physics& physics = System<Physics>();
    for (LatticePoint& point : lattice_) {
        if (point.Distance < PrevLOSCoverage || point.Distance >= LOSCoverage) continue;
        const auto hit =
            physics.Raycast(LOSTowerPos, point.Destination - LOSTowerPos, kRange, GameManager::Me->LayerLOS);
        // A ray that gets past its point has seen it, whatever it meets further on.
        const bool seen = hit && (hit->Point.y <= LOSPlaneY || hit->Distance >= point.Distance);
        point.Value = seen ? FallOff.Evaluate(point.Distance / LOSCoverage) : 0;
    }
}

void LineOfSight::Paint(bool placeIsAllowed) {
    paintedAsAllowed_ = placeIsAllowed;
    const Color color = placeIsAllowed ? OKColor : NOKColor;
    for (std::size_t k = 0; k < lattice_.size(); ++k) LOSPixelColors[k] = ToPixel(color.WithAlpha(lattice_[k].Value));
    LOSTexture->SetPixels(LOSPixelColors);
}

} // namespace redoubt
