/*
 * Reads model files into trees of parts and keeps each one by name, together with the folder's
 * palette. Reading checks the fields and builds shapes and placements, but does not follow `model`
 * references; ModelBuilder asks for those files when it meets them. A model that names itself
 * therefore does not loop here.
 */
#include "platform/render/model/ModelFiles.h"

#include <algorithm>

#include "platform/render/model/Reading.h"
#include "platform/render/model/ShapeReader.h"

namespace redoubt {
namespace {

constexpr std::size_t kLongestDataList = 4096;

constexpr std::string_view kNodeFields[] = {
    "name",      "parts",  "at",      "on",    "rot",    "yaw",      "scale",  "repeat",  "mirror",
    "ring",      "copies", "scatter", "seed",  "color",  "topColor", "fadeTo", "surface", "surfaceScale",
    "vary",      "facets", "glow",    "shine", "smooth", "joint",    "onto",   "mark",    "light",
    "particles", "solid",  "tag",     "cover", "bonus",  "model"};

/// Each field that means something only beside another.
constexpr std::pair<std::string_view, std::string_view> kDependentFields[] = {
    {"colors", "model"}, {"ringAxis", "ring"}, {"intensity", "light"}, {"peek", "cover"}, {"hidden", "joint"},
    {"hidden", "mark"},  {"spin", "joint"},    {"spin", "mark"},       {"data", "joint"}, {"data", "mark"}};

// A dependent field passes if any one of its partners is present, so `hidden` is fine beside
// either `joint` or `mark`, while `peek` without `cover` is refused.
bool IsRead(const JsonField& node, std::string_view key) {
    return std::ranges::count(kNodeFields, key) > 0 || IsShapeField(node, key) ||
           std::ranges::any_of(kDependentFields,
                               [&](const auto& pair) { return pair.first == key && node.Has(pair.second); });
}

std::vector<ModelPart> ReadParts(const JsonField& parent);

ModelPart ReadPart(const JsonField& node) {
    for (const auto& [key, field] : node.Members())
        if (!IsRead(node, key)) field.Fail("unknown field, or one that does not go with the others");
    Shape shape = ReadShape(node);
    // A rock's foot is meant to be buried.
    const float bottom = shape.Bottom() + (node.Has("rock") ? shape.Jitter.y : 0);
    // The JSON node is kept in the part, because ModelBuilder reads joints, lamps, paint and the
    // like from it during its walk.
    return {node, std::move(shape), ReadPlacements(node, bottom), ReadParts(node)};
}

std::vector<ModelPart> ReadParts(const JsonField& parent) {
    std::vector<ModelPart> parts;
    if (parent.Has("parts"))
        for (const JsonField& node : parent["parts"].Items()) parts.push_back(ReadPart(node));
    return parts;
}

} // namespace

ModelFile ReadModelFile(const JsonField& json) {
    ModelFile file{.Parts = ReadParts(json), .Data = ReadProperties(json)};
    // Colours stay text here, as what a name stands for depends on the swaps of whoever uses the
    // model.
    if (json.Has("colors"))
        for (const auto& [name, color] : json["colors"].Members()) file.Colors[name] = color.As<std::string>();
    if (json.Has("defs"))
        for (const auto& [name, node] : json["defs"].Members()) file.Defs.emplace(name, ReadPart(node));
    return file;
}

ModelProperties ReadProperties(const JsonField& json) {
    ModelProperties properties;
    if (!json.Has("data")) return properties;
    for (const auto& [name, value] : json["data"].Members()) {
        // The three branches match the three types that the getters of ModelProperties look for.
        if (value.IsText())
            properties.Entries[name] = value.As<std::string>();
        else if (value.IsArray())
            properties.Entries[name] = ReadNumbers(value, 0, kLongestDataList);
        else
            properties.Entries[name] = value.As<float>();
    }
    return properties;
}

ModelFiles::ModelFiles(const Path& folder) : folder_(folder) {
    for (const auto& [name, color] : JsonField::Load(folder / "palette.json").Members())
        palette_[name] = color.As<Color>();
}

const ModelFile& ModelFiles::Load(const std::string& model) {
    if (const auto known = files_.find(model); known != files_.end()) return known->second;
    const JsonField json = JsonField::Load(PathOf(model));
    json.AllowOnly({"colors", "defs", "parts", "data"});
    // Stored only after the whole file has been read, so a read that throws leaves no half-filled
    // entry behind.
    return files_.emplace(model, ReadModelFile(json)).first->second;
}

} // namespace redoubt
