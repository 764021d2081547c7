#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace redoubt {

class BotStriker;
struct Material;

/// A place where one striker can shelter. Its object faces the shelter.
class StrikerCover final : public Component {
public:
    enum class OccupationStance { Crouch = 10, CrouchHidden = 11, Stand = 20, StandRight = 21, StandLeft = 22 };

    OccupationStance Stance = OccupationStance::Stand;
    /// Faces the open side. An enemy there is in front and can be shot at once; for any other the striker must come
    /// out.
    Ref<Object> OrientationTrans;
    /// Where the striker shows itself.
    Ref<Object> UnhiddenTrans;

    /// Held or reserved, and by whom.
    bool IsOccupied = false;
    Ref<BotStriker> Bot;
    /// As of the manager's last refresh.
    float Dist2PlayerSQR = 0;
    bool IsNormalDistCover = false, IsEngagedDistCover = false;

    bool IsLow() const { return Stance == OccupationStance::Crouch || Stance == OccupationStance::CrouchHidden; }
    void Occupy(BotStriker& striker);
    void UnOccupy();
    void UpdateDistStat(bool normalDist, bool engageDist, float dist2PlayerSQR);
    /// Shows a marker in the colour of its distance class.
    void SetDebugMode(bool shown);

private:
    std::shared_ptr<Material> MyMat;
};

} // namespace redoubt
