#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/HandOver.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"
#include "platform/scene/Object.h"

namespace redoubt {

class Scheduler;

/// A scene load that was asked for. Loads finish in the order asked, one a frame.
struct SceneLoad {
    enum class Mode { Replace, Add };

    std::string Name;
    Mode How = Mode::Replace;
    /// 0..1.
    float Progress = 0;
    bool IsDone = false;
};

/// Everything that exists in one game: objects, scenes, time, chance and the platform's systems.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    /// Destroys every object, and then the systems, newest first.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock Time;
    Random Rng;
    /// The only member that other threads may touch.
    HandOver MainThread;

    /// A new active object; without a parent it goes into the active scene.
    Object& Create(std::string name, Object* parent = nullptr);
    /// Runs a template and returns its result. Nothing that it adds is created until all of it is wired.
    template <class Template>
    decltype(auto) Build(Template&& build);
    std::vector<Object*> Roots() const;
    /// The first object of that name, switched off or not, or null. Slow.
    Object* Find(std::string_view name) const;
    /// Every component of a type, switched off or not. Slow.
    template <class T>
    std::vector<T*> FindAll() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    /// `build` is a template: what it creates belongs to the scene.
    void DefineScene(std::string name, std::function<void(World&)> build);
    /// Loads on a later frame. Replacing destroys all but the surviving objects and makes the new scene active.
    /// Throws std::invalid_argument for a name that was not defined.
    std::shared_ptr<const SceneLoad> LoadScene(std::string name, SceneLoad::Mode mode = SceneLoad::Mode::Replace);
    const std::string& ActiveScene() const { return activeScene_; }
    void SetActiveScene(std::string name) { activeScene_ = std::move(name); }
    /// Lets the object's whole tree survive replacing loads.
    void KeepAcrossLoads(Object& object);
    /// With the scene's name, after its components were created and before their first frame.
    Signal<const std::string&> SceneLoaded;

    /// The world's one `T`. A system with a constructor from `World&` is made at its first use; any other must have
    /// been installed, or this throws std::logic_error.
    template <class T>
    T& Get();
    /// Null unless it was installed or used before.
    template <class T>
    T* TryGet() const;
    /// Makes a `Made` that answers as `T`.
    template <class T, class Made = T, class... Args>
    Made& Install(Args&&... args);

    /// Asks the driver to stop after this frame.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

    // The steps of a frame, in order. Engine::Frame puts the systems' steps between them.
    void AdvanceClock(float realSeconds);
    void RunSceneLoad();
    void RunFirstFrames();
    /// Runs each fixed step that is due: the components' FixedUpdate, then `simulate`.
    void RunFixedSteps(const std::function<void()>& simulate);
    void RunUpdates();
    void RunTasks();
    void RunLateUpdates();
    void RunDestruction();

private:
    friend class Component;
    friend class Object;

    /// Holds back the creation of components for as long as one stands.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : world_(world) { ++world.buildDepth_; }
        ~BuildScope() { world_.EndBuild(); }

    private:
        World& world_;
    };

    struct InstalledSystem {
        const std::type_info* Type;
        std::shared_ptr<void> Instance;
    };

    bool IsBuilding() const { return buildDepth_ > 0; }
    void EndBuild();
    void RunStep(const std::vector<Component*>& components, void (Component::*step)());
    void Doom(Object& object, std::vector<Object*>& doomed);
    void Free(const std::vector<Object*>& doomed);
    void* FindSystem(const std::type_info& type) const;
    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);

    std::vector<InstalledSystem> systems_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<Object>> objects_;
    /// In the order the components were added.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Ref<Component>> unsettled_, unstarted_;
    std::vector<Ref<Object>> toDestroy_;

    std::map<std::string, std::function<void(World&)>> sceneTemplates_;
    std::deque<std::shared_ptr<SceneLoad>> loads_;
    std::string activeScene_ = "(start)";

    double unsimulated_ = 0;
    int buildDepth_ = 0;
    bool quitting_ = false;
};

template <class Template>
decltype(auto) World::Build(Template&& build) {
    const BuildScope scope(*this);
    return build();
}

template <class T>
std::vector<T*> World::FindAll() const {
    std::vector<T*> found;
    for (const Object* root : Roots()) root->Collect(found);
    return found;
}

template <class T>
T& World::Get() {
    if (T* system = TryGet<T>()) return *system;
    if constexpr (std::is_constructible_v<T, World&>)
        return Install<T>(*this);
    else
        ThrowNotInstalled(typeid(T));
}

template <class T>
T* World::TryGet() const {
    return static_cast<T*>(FindSystem(typeid(T)));
}

template <class T, class Made, class... Args>
Made& World::Install(Args&&... args) {
    const auto made = std::make_shared<Made>(std::forward<Args>(args)...);
    systems_.push_back({&typeid(T), std::shared_ptr<T>(made)});
    return *made;
}

template <class T>
auto& Component::System() const {
    return GetWorld().Get<T>();
}

} // namespace redoubt
