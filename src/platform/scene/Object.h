#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace redoubt {

class Widget;

/// A named place in a world's tree that holds components. Made by World::Create or AddChild; owned by the world.
class Object final : public Referable {
public:
    ~Object();

    World& GetWorld() const { return world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// 0..31. A new child takes its parent's.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// For this object and everything below it.
    void SetLayerInTree(int layer);

    /// Switched on, and so is everything above it.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);
    /// Destroys this object and everything below it at the end of the frame.
    void Destroy();

    Object* Parent() const { return parent_; }
    Object& Root();
    const std::vector<Object*>& Children() const { return children_; }
    Object& AddChild(std::string name);
    enum class Keep { WorldPose, LocalPose };
    /// Null makes it a root. An object takes its parent's scene, and a root keeps the scene it was in.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    /// The first object of that name below this one, depth first, or null.
    Object* Find(std::string_view name) const;
    /// The same for one that must exist; throws std::logic_error otherwise.
    Object& Child(std::string_view name) const;

    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component of that type, or null. These find components that are switched off as well.
    template <class T>
    T* Get() const;
    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const;
    /// On this object or the first below it.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const {
        RefreshPose();
        return rotation_;
    }
    /// The product of the scales down to here; exact unless an uneven scale lies above a rotation.
    Vec3 Scale() const {
        RefreshPose();
        return scale_;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Local to world.
    const Mat4& Matrix() const {
        RefreshPose();
        return matrix_;
    }
    Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;

private:
    friend class World;

    /// The per-frame steps that a component's class overrides; the others are never called.
    struct Steps {
        bool Fixed, Update, Late;
    };

    Object(World& world, std::string name, Object* parent, std::string scene);

    void Attach(std::unique_ptr<Component> component, Steps steps);
    void RefreshActive();
    void MarkActive();
    void SettleTree();
    void MoveToScene(const std::string& scene);
    void MarkMoved();
    // Inline, since the world pose is read far more often than it is worked out.
    void RefreshPose() const {
        if (poseIsStale_) WorkOutPose();
    }
    void WorkOutPose() const;
    template <class T>
    void Collect(std::vector<T*>& found) const;

    World& world_;
    std::string name_;
    /// Empty for an object that survives loads.
    std::string scene_;
    Object* parent_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// The first widget among the components. The interface looks for it on every object that it shows, each frame,
    /// and a search of the components costs a failed cast for each.
    Widget* widget_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    // The world pose, worked out on demand. Below a stale object everything is stale.
    mutable bool poseIsStale_ = true;
    mutable Mat4 matrix_{1};
    mutable Quat rotation_ = kNoRotation;
    mutable Vec3 scale_{1};
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    // A step that T does not override is still a member of Component. One that is out of reach is overridden.
    using Inherited = void (Component::*)();
    // clang-format off
    constexpr Steps kSteps{!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; },
                           !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; },
                           !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; }};
// clang-format on
T* component = new T(std::forward<Args>(args)...);
if constexpr (std::is_base_of_v<Widget, T>) {
    if (!widget_) widget_ = component;
}
Attach(std::unique_ptr<Component>(component), kSteps);
return *component;
}

template <class T>
T* Object::Get() const {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Widget>) {
        return widget_;
    } else {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
}

template <class T>
T* Object::GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren() const {
    if (T* match = Get<T>()) return match;
    for (const Object* child : children_)
        if (T* match = child->GetInChildren<T>()) return match;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
void Object::Collect(std::vector<T*>& found) const {
    for (const auto& component : components_)
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (const Object* child : children_) child->Collect(found);
}

} // namespace redoubt
