#pragma once

#include "platform/scene/Component.h"

namespace redoubt {

/// The marker of a team move: a beacon in a pulsing ring, for a short time after its object is switched on.
class TeamMoveEffect final : public Component {
public:
    float Duration = 2.5f;
    Ref<Object> Ring;

    void Hide();

    void OnEnable() override;
    void Update() override;

private:
    float shownAt_ = 0;
};

/// Makes a child that is switched off.
TeamMoveEffect& BuildTeamMoveEffect(Object& parent);

} // namespace redoubt
