#pragma once

#include "platform/core/Files.h"
#include "platform/render/model/Level.h"

namespace redoubt {

class ModelFiles;
class World;

/// Loads models and levels, each once. Every failure is a FileError that names the file and the field.
class ModelLibrary {
public:
    explicit ModelLibrary(World&) : ModelLibrary(ContentPath()) {}
    /// `folder` holds palette.json, models/ and levels/.
    explicit ModelLibrary(const Path& folder);
    ~ModelLibrary();

    /// Names have no ".json".
    ModelPtr LoadModel(const std::string& name, const ColorSwaps& swaps = {});
    /// A level is large, so it is kept only for as long as something else holds it or it is the latest one.
    LevelPtr LoadLevel(const std::string& name);

private:
    Path folder_;
    std::unique_ptr<ModelFiles> files_;
    std::map<std::pair<std::string, ColorSwaps>, ModelPtr> models_;
    std::map<std::string, std::weak_ptr<const Level>> levels_;
    LevelPtr latestLevel_;
};

} // namespace redoubt
