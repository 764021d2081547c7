#pragma once

#include "platform/render/Environment.h"
#include "platform/render/Mesh.h"

namespace redoubt {

/// The dome, the sun and the clouds as coloured triangles about the eye, in the order they are to be painted.
MeshPtr BuildSky(const Environment& air);

} // namespace redoubt
