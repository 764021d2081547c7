#pragma once

#include "platform/core/JsonField.h"
#include "platform/core/Math.h"

// What the tables of baked pictures have in common.
namespace redoubt {

class Object;

glm::ivec2 ReadPictureSize(const JsonField& field);
/// Spawns the row's "model" with what it has to "attach", in the pose of its "clip", turned by "rot".
Object& BuildSubject(Object& set, const JsonField& row);

} // namespace redoubt
