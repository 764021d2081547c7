#pragma once

#include <map>

#include "platform/render/model/Model.h"
#include "platform/render/model/Placement.h"
#include "platform/render/model/Shape.h"

namespace redoubt {

/// A node of a model file, with what is the same for all its copies worked out.
struct ModelPart {
    JsonField Json;
    Shape Form;
    std::vector<Placement> Placements;
    std::vector<ModelPart> Parts;
};

/// A model or level file, read but not yet built.
struct ModelFile {
    std::map<std::string, std::string> Colors;
    std::map<std::string, ModelPart> Defs;
    std::vector<ModelPart> Parts;
    ModelProperties Data;
};

ModelFile ReadModelFile(const JsonField& json);
ModelProperties ReadProperties(const JsonField& json);

/// The palette and the model files of one content folder, each read once.
class ModelFiles {
public:
    explicit ModelFiles(const Path& folder);

    const std::map<std::string, Color>& Palette() const { return palette_; }
    Path PathOf(const std::string& model) const { return folder_ / "models" / (model + ".json"); }
    const ModelFile& Load(const std::string& model);

private:
    Path folder_;
    std::map<std::string, Color> palette_;
    std::map<std::string, ModelFile> files_;
};

} // namespace redoubt
