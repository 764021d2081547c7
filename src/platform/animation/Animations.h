#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace redoubt {

class Animated;
class World;
struct ClipSet;
struct Controller;

/// A world's running animations, and the files they play, each read once.
class Animations {
public:
    explicit Animations(World& world) : world_(world) {}

    /// `content/animations/NAME.json`. Throws FileError.
    std::shared_ptr<const ClipSet> GetClips(const std::string& name);
    /// `content/controllers/NAME.json`. Throws FileError.
    std::shared_ptr<const Controller> GetController(const std::string& name);

    void Update();

private:
    friend class Animated;

    World& world_;
    std::vector<Animated*> running_;
    std::map<std::string, std::shared_ptr<const ClipSet>> clips_;
    std::map<std::string, std::shared_ptr<const Controller>> controllers_;
};

} // namespace redoubt
