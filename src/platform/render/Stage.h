#pragma once

#include <tuple>
#include <vector>

#include "platform/scene/World.h"

namespace redoubt {

class Camera;
class Effect;
class Lighting;
class MeshRenderer;
class PointLight;

/// The running components that the renderer looks at, each kind in the order it was switched on.
class Stage {
public:
    explicit Stage(World&) {}

    template <class T>
    std::vector<T*>& All() {
        return std::get<std::vector<T*>>(lists_);
    }

private:
    std::tuple<std::vector<Camera*>, std::vector<Effect*>, std::vector<Lighting*>, std::vector<MeshRenderer*>,
               std::vector<PointLight*>>
        lists_;
};

/// A component that is on the stage for as long as it runs.
template <class T>
class OnStage : public Component {
public:
    void OnEnable() override { System<Stage>().template All<T>().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(System<Stage>().template All<T>(), static_cast<T*>(this)); }
};

} // namespace redoubt
