#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace redoubt {

/// The base of whatever a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Expires when this object goes.
    std::weak_ptr<const void> Life() const { return life_; }

protected:
    ~Referable() = default;

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle that reads as empty once its target is destroyed. Following an empty one throws std::logic_error.
/// `T` may be only forward-declared wherever the handle is not pointed at something.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(target.Life()) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : std::weak_ptr<const void>()) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) ThrowEmptyRef();
        return *target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace redoubt
