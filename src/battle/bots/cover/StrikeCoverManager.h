#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class StrikerCover;

/// A level's covers, which lie below its object: keeps them sorted by their distance to the player, and carries out
/// the player's team move.
class StrikeCoverManager final : public Component {
public:
    static inline Ref<StrikeCoverManager> Me;

    bool DebugMode = false;
    /// Seconds between two refreshes.
    float UpdateInterval = 10;
    /// Metres from the player. Strikers wait between the first two, and fight from between the first and the last.
    float MinDist2Cover = 5, Dist2CoverNormal = 10, Dist2CoverEngage = 20;
    float MinDist2Tower = 5;
    /// Marks where a team move was ordered.
    Ref<Object> MoveEffect;

    std::vector<Ref<StrikerCover>> AllCovers;
    /// Those usable in this strike.
    std::vector<Ref<StrikerCover>> CanMoveCovers;
    /// The usable ones at normal distance, less those that a team move has chosen since the last refresh.
    std::vector<Ref<StrikerCover>> NormalDistCovers;

    /// Prepares a strike. A frame later, when the towers stand in their places, the navigation mesh is built and the
    /// covers that cannot be reached are dropped.
    void ResetCovers();
    /// Sends the strikers to the covers nearest to `point`.
    void OrderTeamMove(Vec3 point);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine UpdateCoversList();
    Routine PrepareCovers();
    void KeepReachableCovers(Vec3 start);
    void Refresh();
    std::vector<StrikerCover*> TakeCoversNear(Vec3 point);

    float MinDist2CoverSQR = 0, MinDist2TowerSQR = 0, Dist2CoverNormalSQR = 0, Dist2CoverEngageSQR = 0;
};

} // namespace redoubt
