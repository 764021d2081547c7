#pragma once

#include "platform/scene/Object.h"

namespace redoubt {

/// Switches its object off a while after it is switched on.
class DisableLater : public Component {
public:
    explicit DisableLater(float lifeTime = 1) : LifeTime(lifeTime) {}

    void OnEnable() override { timer = LifeTime; }
    void Update() override {
        timer -= Time().Delta;
        if (timer < 0) Owner().SetActive(false);
    }

    float LifeTime;  ///< seconds of game time
    float timer = 0; ///< seconds left
};

} // namespace redoubt
