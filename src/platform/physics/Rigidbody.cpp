#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletBody.h"
#include "platform/scene/Object.h"

namespace redoubt {

void Rigidbody::OnEnable() {
    // A collider that is enabled later finds this body by itself.
    if (BulletBody* body = BulletBody::Of(Owner().Get<Collider>())) body->Driver = this;
}

} // namespace redoubt
