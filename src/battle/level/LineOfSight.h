#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace redoubt {

class DefendTower;
class MeshRenderer;

/// A sheet over the level's ground that paints what the selected tower can see, in rings that grow outward.
class LineOfSight final : public Component {
public:
    static constexpr int LOSLatticeSize = 128;

    /// Covers `area` (world x and z), just above height 0.
    static LineOfSight& Build(Object& parent, Rect area);

    /// For a tower whose place is allowed, and for one whose place is not.
    Color OKColor{0, 1, 0, 1}, NOKColor{1, 0, 0, 1};
    /// Opacity over the distance, as a share of the radius at which a point was reached.
    Curve FallOff;
    /// World x and z. It is also the rectangle of the layout grid.
    Rect RealRect;
    Ref<MeshRenderer> Renderer;
    bool LOSCalcFinished = false;

    DefendTower* SelectedTower() const { return _SelectedTower.Get(); }
    /// Null hides the sheet.
    void SetSelectedTower(DefendTower* tower);
    /// The colour painted at the lattice point nearest to a place.
    Color PaintAt(Vec3 point) const;

    void OnEnable() override;

private:
    struct LatticePoint {
        Vec3 Destination{0};
        float Distance = 0;
        /// How well it is seen, 0..1.
        float Value = 0;
    };

    void Sweep();
    void Restart(Vec3 towerPoint);
    void CastRing();
    void Paint(bool placeIsAllowed);
    Routine SweepForEver();

    Ref<DefendTower> _SelectedTower;
    float LOSCoverage = 0, PrevLOSCoverage = 0;
    Vec3 LOSTowerPos{0};
    float LOSPlaneY = 0;
    bool paintedAsAllowed_ = true;
    TexturePtr LOSTexture;
    /// In the order of the texture's pixels.
    std::vector<LatticePoint> lattice_;
    std::vector<Pixel> LOSPixelColors;
};

} // namespace redoubt
