#pragma once

#include <vector>

#include "platform/core/JsonField.h"

namespace redoubt {

int ReadCount(const JsonField& field, int least, int most);
float ReadPositive(const JsonField& field);
/// A list of `least` to `most` numbers.
std::vector<float> ReadNumbers(const JsonField& field, std::size_t least, std::size_t most);
/// "x", "y" or "z" as 0, 1 or 2.
int ReadAxis(const JsonField& json, std::string_view key, int fallback);

/// A vector, or one number for all of its components.
template <class Vector>
Vector ReadSpread(const JsonField& field) {
    return field.IsNumber() ? Vector(field.As<float>()) : field.As<Vector>();
}

template <class Vector>
std::vector<Vector> ReadPoints(const JsonField& field, std::size_t least) {
    std::vector<Vector> points;
    for (const JsonField& item : field.Items()) points.push_back(item.As<Vector>());
    if (points.size() < least) field.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

} // namespace redoubt
