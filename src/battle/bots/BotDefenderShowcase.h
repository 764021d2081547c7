#pragma once

#include <vector>

#include "foundation/record/ClientItems.h"
#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// The idle figure that stands on a tower at home and slowly looks about.
class BotDefenderShowcase final : public Component {
public:
    /// The curve times the amount is its turn in degrees each sixtieth of a second.
    Curve curve;
    float AmountMltplyr = 0, SpeedMltplyr = 1;

    /// Shows the soldier of that kind of tower.
    void SetTowerID(ClientTowerID kind);

    void OnFirstFrame() override;
    void Update() override;

private:
    /// One figure for each kind, made when it is first shown.
    std::vector<Ref<Object>> Skins;
    float Offset = 0;
};

} // namespace redoubt
