#pragma once

#include <optional>

#include "platform/animation/Rig.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// The base of the components that play a clip set on their object. They are stepped between the frame's updates and
/// its late updates, and leave the nodes alone while they are disabled.
class Animated : public Component {
public:
    /// Finds the nodes again, after parts were added or switched.
    void Rebind();
    /// Moves on by `dt` seconds and poses the nodes. Pass 0 to see a change at once.
    virtual void Advance(float dt) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Animated(ClipSetPtr clips) : clips_(std::move(clips)) {}

    const ClipSet& Clips() const { return *clips_; }
    /// Bound at its first use, when the model is complete.
    Rig& GetRig();
    /// A pose to fill, at rest.
    Pose& FreshPose();

private:
    ClipSetPtr clips_;
    std::optional<Rig> rig_;
    Pose pose_;
};

} // namespace redoubt
