#pragma once

#include "platform/core/JsonField.h"
#include "platform/render/model/Shape.h"

namespace redoubt {

/// The shape of a node of a model file; without points and solids when it has none.
Shape ReadShape(const JsonField& node);
/// Whether `ReadShape` reads that field of this node.
bool IsShapeField(const JsonField& node, std::string_view key);

} // namespace redoubt
