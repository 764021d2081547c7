#pragma once

namespace redoubt {

struct Hit;

/// Dust or sparks, a sound and a hole that fades, where a bullet met the scenery.
void ShowBulletImpact(const Hit& hit);

} // namespace redoubt
