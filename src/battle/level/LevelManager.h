#pragma once

#include <vector>

#include "foundation/record/GridPosition.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class BuildTimeCamera;
class LineOfSight;

/// The loaded level. Its object is on at home and off in a strike, and switches the decoration between the two.
class LevelManager final : public Component {
public:
    /// Empty while no level is loaded.
    static inline Ref<LevelManager> Me;

    /// The lowest and the highest height of the layout grid.
    Vec2 MinMaxY{0};
    Ref<BuildTimeCamera> BuildCamera;
    /// Its `RealRect` is the layout rectangle.
    Ref<LineOfSight> LOSPlane;
    Ref<Object> BonusPointsParent;
    AudioClip AmbientAudioClip, BackgroundMusicClip;
    float AttackCamFOV = 50;
    std::vector<Ref<Object>> AttackTimeOnlyObjects, BuildtTimeOnlyObjects;
    /// Entry 0 is their parent, and no place for a pickup.
    std::vector<Ref<Object>> BonusPoints;

    Vec3 GridToWorld(GridPosition grid) const;
    GridPosition WorldToGrid(Vec3 point) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDecoration(bool atHome);
};

} // namespace redoubt
