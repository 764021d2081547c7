#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <span>

#include "platform/physics/Collider.h"

namespace redoubt {

/// The ground on which a person can walk among these solids, or null when there is none. A round solid counts as the
/// box around it. Throws std::runtime_error when the ground is too intricate for one mesh.
std::unique_ptr<dtNavMesh> BuildNavMesh(std::span<const Solid> solids);

} // namespace redoubt
