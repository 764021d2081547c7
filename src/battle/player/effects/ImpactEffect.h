#pragma once

#include "platform/scene/Object.h"

namespace redoubt {

/// Switches its object off again a while after it was switched on.
class ImpactEffect final : public Component {
public:
    explicit ImpactEffect(float lifeTime = 1) : LifeTime(lifeTime) {}

    void OnEnable() override { StartRoutine(Expire()); }

    float LifeTime;

private:
    Routine Expire() {
        co_await Seconds{LifeTime};
        Owner().SetActive(false);
    }
};

} // namespace redoubt
