#pragma once

#include <future>
#include <mutex>
#include <optional>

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
    /// Starts building a level on another thread, for the next LoadLevel of that name to take: a loading screen's
    /// fade-in lasts about as long as the build. Asking again for the same level does nothing.
    void Prepare(const std::string& name);

private:
    struct Prepared {
        std::string Name;
        std::future<std::shared_ptr<Level>> Built;
    };

    std::shared_ptr<Level> Build(const std::string& name);

    Path folder_;
    /// Guards `files_`, which a level that is being prepared reads on its own thread.
    std::mutex filesLock_;
    std::unique_ptr<ModelFiles> files_;
    std::optional<Prepared> prepared_;
    std::map<std::pair<std::string, ColorSwaps>, ModelPtr> models_;
    std::map<std::string, std::weak_ptr<const Level>> levels_;
    LevelPtr latestLevel_;
};

} // namespace redoubt
