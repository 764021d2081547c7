/*
 * Reads checked numbers and axis names from JSON fields for the shape reader, and reports a value
 * outside its range through the `Fail` of the field at fault.
 */
#include "platform/render/model/Reading.h"

#include <fmt/format.h>

namespace redoubt {

int ReadCount(const JsonField& field, int least, int most) {
    const int count = field.As<int>();
    if (count < least || count > most) field.Fail(fmt::format("expected a whole number from {} to {}", least, most));
    return count;
}

float ReadPositive(const JsonField& field) {
    if (field.As<float>() <= 0) field.Fail("expected a number above 0");
    return field.As<float>();
}

std::vector<float> ReadNumbers(const JsonField& field, std::size_t least, std::size_t most) {
    std::vector<float> numbers;
    for (const JsonField& item : field.Items()) numbers.push_back(item.As<float>());
    if (numbers.size() < least || numbers.size() > most)
        field.Fail(least == most ? fmt::format("expected {} numbers", least)
                                 : fmt::format("expected {} to {} numbers", least, most));
    return numbers;
}

// A missing key gives `fallback` unchecked. The name must pass the test before the subtraction,
// which counts on the three letters being consecutive: "y" gives 'y' - 'x' = 1.
int ReadAxis(const JsonField& json, std::string_view key, int fallback) {
    if (!json.Has(key)) return fallback;
    const auto name = json[key].As<std::string>();
    if (name != "x" && name != "y" && name != "z") json[key].Fail(R"(expected "x", "y" or "z")");
    return name[0] - 'x';
}

} // namespace redoubt
