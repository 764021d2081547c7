#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Collider;
struct BulletJoint;

/// Pins its object's origin to another body, as a limb of a rag doll, while both are simulated. The two never collide.
class Joint final : public Component {
public:
    Joint();
    ~Joint() override;

    /// Hangs it from that collider's body. The range is measured from the pose that the two have now.
    void Connect(Collider& base);

    /// The Euler angles of the middle of the range.
    Vec3 Middle{0};
    /// Degrees to either side of the middle: how far the limb's y axis may tip, and how far it may turn about that
    /// axis.
    float Swing = 45, Twist = 20;
    /// Tips only about its x axis and never twists: a knee or an elbow.
    bool IsHinge = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BulletJoint;

    Ref<Collider> base_;
    /// This object's rest rotation in the base's axes.
    Quat rest_ = kNoRotation;
    std::unique_ptr<BulletJoint> joint_;
};

} // namespace redoubt
