/*
 * Keeps the tree of objects and passes switching, layers and scenes down its branches. Each object
 * has its own switch, `activeSelf_`, and the effective `active_`, which also needs an active
 * parent. A change first updates the flags of the whole branch, then lets the components settle,
 * and only that second pass runs callbacks.
 */
#include "platform/scene/Object.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/scene/World.h"

namespace redoubt {

Object::Object(World& world, std::string name, Object* parent, std::string scene)
    : world_(world), name_(std::move(name)), scene_(std::move(scene)), parent_(parent) {
    if (!parent) return;
    parent->children_.push_back(this);
    layer_ = parent->layer_;
    active_ = parent->active_;
}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    // The limits match `LayerMask`, which has 32 bits, one for each layer.
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    layer_ = layer;
}

void Object::SetLayerInTree(int layer) {
    SetLayer(layer);
    for (Object* child : children_) child->SetLayerInTree(layer);
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Object::Destroy() {
    // The object is only queued here and remains in the tree for now.
    world_.toDestroy_.emplace_back(this);
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

Object& Object::AddChild(std::string name) {
    return world_.Create(std::move(name), this);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    // `IsUnder` counts the object itself, so this also rules out making it its own parent.
    if (parent && parent->IsUnder(*this)) throw std::logic_error(fmt::format("\"{}\" cannot go under itself", name_));
    // The pose must be read while the old parent still applies.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        MoveToScene(parent->scene_);
    }
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // Dividing cancels the new parent's scale: a world scale of 2 under a parent of scale 4
        // becomes a local 0.5.
        SetLocalScale(parent ? scale / parent->Scale() : scale);
    }
    // This comes last because it may run callbacks, which should find links, scene and pose
    // complete.
    RefreshActive();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

// The search goes depth first: a match below the first child comes before a second child of that
// name.
Object* Object::Find(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Object* found = child->Find(name)) return found;
    }
    return nullptr;
}

Object& Object::Child(std::string_view name) const {
    if (Object* found = Find(name)) return *found;
    throw std::logic_error(fmt::format("there is no \"{}\" under \"{}\"", name, name_));
}

void Object::Attach(std::unique_ptr<Component> component, Steps steps) {
    Component& added = *components_.emplace_back(std::move(component));
    added.owner_ = this;
    if (steps.Fixed) world_.fixedUpdaters_.push_back(&added);
    if (steps.Update) world_.updaters_.push_back(&added);
    if (steps.Late) world_.lateUpdaters_.push_back(&added);
    // Settling may run `OnCreate`, which needs the owner. Components added there join the update
    // lists after this one.
    added.Settle();
}

void Object::RefreshActive() {
    if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
    // The whole branch changes before any callback runs, so that none sees it half switched.
    MarkActive();
    SettleTree();
}

void Object::MarkActive() {
    active_ = activeSelf_ && (!parent_ || parent_->active_);
    for (Object* child : children_)
        if (child->activeSelf_) child->MarkActive();
}

// The index stays valid when a callback makes `components_` grow, and the copy keeps the loop
// intact when children move. Components whose state already fits are left alone by `Settle`.
void Object::SettleTree() {
    // Callbacks may add components and move children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Settle();
    for (Object* child : std::vector(children_)) child->SettleTree();
}

void Object::MoveToScene(const std::string& scene) {
    scene_ = scene;
    for (Object* child : children_) child->MoveToScene(scene);
}

} // namespace redoubt
