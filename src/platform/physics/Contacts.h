#pragma once

namespace redoubt {

struct BulletWorld;

/// Tells the simulated bodies that listen what they began and ceased to touch in the last step.
void RaiseCollisionNotices(BulletWorld& bullet);

} // namespace redoubt
