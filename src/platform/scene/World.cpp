#include "platform/scene/World.h"

#include <fmt/format.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/Scheduler.h"

namespace redoubt {
namespace {

/// A scene load frees more at once than anything else: the scene it replaced, and what building the new one needed only
/// for a while. The C library keeps the pages of freed memory for later, and a fragmented heap reuses them only in
/// part, so the process would otherwise stay as big as the largest strike made it.
void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// The C library starts an arena for each thread that meets contention, up to eight for each core, and raises the size
/// from which a block gets pages of its own as big blocks are freed. Both made the process grow with the machine and
/// keep the pages of pictures that were let go of.
bool TuneMemory() {
#if defined(__GLIBC__)
    constexpr int kMostArenas = 8, kOwnPagesFrom = 1 << 20;
    mallopt(M_ARENA_MAX, kMostArenas);
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
    return true;
}

} // namespace

World::World(std::uint64_t seed) : Rng(seed), scheduler_(std::make_unique<Scheduler>(Time)) {
    [[maybe_unused]] static const bool isTuned = TuneMemory();
}

World::~World() {
    while (!objects_.empty()) {
        for (Object* root : Roots()) root->Destroy();
        RunDestruction();
    }
    while (!systems_.empty()) {
        const auto newest = std::move(systems_.back().Instance);
        systems_.pop_back();
    }
}

Object& World::Create(std::string name, Object* parent) {
    return *objects_.emplace_back(new Object(*this, std::move(name), parent, parent ? parent->scene_ : activeScene_));
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& object : objects_)
        if (!object->parent_) roots.push_back(object.get());
    return roots;
}

Object* World::Find(std::string_view name) const {
    const auto found = std::ranges::find(objects_, name, &Object::name_);
    return found == objects_.end() ? nullptr : found->get();
}

void World::DefineScene(std::string name, std::function<void(World&)> build) {
    sceneTemplates_[std::move(name)] = std::move(build);
}

std::shared_ptr<const SceneLoad> World::LoadScene(std::string name, SceneLoad::Mode mode) {
    if (!sceneTemplates_.contains(name)) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    return loads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void World::KeepAcrossLoads(Object& object) {
    object.Root().MoveToScene("");
}

void World::RunSceneLoad() {
    if (loads_.empty()) return;
    const auto load = loads_.front();
    // A load stalls its frame, so one frame passes first in which a loading screen can show that it has begun.
    if (std::exchange(load->Progress, 0.5f) == 0) return;
    loads_.pop_front();

    if (load->How == SceneLoad::Mode::Replace) {
        for (Object* root : Roots())
            if (!root->scene_.empty()) root->Destroy();
        RunDestruction();
        ReturnFreeMemory();
        activeScene_ = load->Name;
    }
    Build([&] {
        const std::string active = std::exchange(activeScene_, load->Name);
        Log::Guard("the scene " + load->Name, [&] { sceneTemplates_.at(load->Name)(*this); });
        activeScene_ = active;
    });
    load->Progress = 1;
    load->IsDone = true;
    Log::Guard("a listener to scene loads", [&] { SceneLoaded(load->Name); });
    ReturnFreeMemory();
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    for (const Ref<Component>& component : std::exchange(unsettled_, {}))
        if (component) component->Settle();
}

void World::AdvanceClock(float realSeconds) {
    ++Time.Frame;
    Time.RealDelta = realSeconds;
    Time.Delta = Time.Suspended ? 0 : std::min(realSeconds, Clock::kLongestFrame) * Time.Scale;
    Time.RealExact += Time.RealDelta;
    Time.Exact += Time.Delta;
    Time.RealNow = static_cast<float>(Time.RealExact);
    Time.Now = static_cast<float>(Time.Exact);
    unsimulated_ += Time.Delta;
}

void World::RunFirstFrames() {
    while (!unstarted_.empty())
        for (const Ref<Component>& component : std::exchange(unstarted_, {}))
            if (component && component->running_ && !std::exchange(component->started_, true))
                component->Run(&Component::OnFirstFrame);
}

void World::RunFixedSteps(const std::function<void()>& simulate) {
    const float frameDelta = std::exchange(Time.Delta, Clock::kFixedStep);
    for (; unsimulated_ >= Clock::kFixedStep; unsimulated_ -= Clock::kFixedStep) {
        RunStep(fixedUpdaters_, &Component::FixedUpdate);
        simulate();
    }
    Time.Delta = frameDelta;
    Time.FixedBlend = static_cast<float>(unsimulated_ / Clock::kFixedStep);
}

void World::RunUpdates() {
    RunStep(updaters_, &Component::Update);
}

void World::RunTasks() {
    scheduler_->RunDue();
}

void World::RunLateUpdates() {
    RunStep(lateUpdaters_, &Component::LateUpdate);
}

void World::RunStep(const std::vector<Component*>& components, void (Component::*step)()) {
    RunFirstFrames();
    for (std::size_t i = 0; i < components.size(); ++i) // A step may add components.
        if (components[i]->running_ && components[i]->started_) components[i]->Run(step);
}

void World::RunDestruction() {
    while (!toDestroy_.empty()) {
        std::vector<Object*> doomed;
        for (const Ref<Object>& object : std::exchange(toDestroy_, {}))
            if (object) Doom(*object, doomed);

        const auto forEachComponent = [&](auto visit) {
            for (Object* object : doomed)
                for (std::size_t i = 0; i < object->components_.size(); ++i) visit(*object->components_[i]);
        };
        forEachComponent([](Component& component) { component.Retire(); });
        forEachComponent([](Component& component) {
            if (component.created_) component.Run(&Component::OnDestroy);
        });
        Free(doomed);
    }
}

void World::Doom(Object& object, std::vector<Object*>& doomed) {
    if (std::exchange(object.doomed_, true)) return;
    doomed.push_back(&object);
    for (Object* child : object.children_) Doom(*child, doomed);
}

void World::Free(const std::vector<Object*>& doomed) {
    for (Object* object : doomed) {
        for (const auto& component : object->components_) component->StopRoutines();
        if (object->parent_ && !object->parent_->doomed_) std::erase(object->parent_->children_, object);
        // A child that a last callback put here goes in the next round.
        for (Object* child : object->children_) {
            if (child->doomed_) continue;
            child->parent_ = nullptr;
            child->Destroy();
        }
    }
    scheduler_->Sweep();
    for (auto* components : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::erase_if(*components, [](const Component* component) { return component->owner_->doomed_; });
    std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
}

void* World::FindSystem(const std::type_info& type) const {
    // Programs are linked statically, so a type has one type_info. The newest installation holds.
    for (auto system = systems_.rbegin(); system != systems_.rend(); ++system)
        if (system->Type == &type) return system->Instance.get();
    return nullptr;
}

void World::ThrowNotInstalled(const std::type_info& type) {
    throw std::logic_error(fmt::format("the system {} was not installed", type.name()));
}

} // namespace redoubt
