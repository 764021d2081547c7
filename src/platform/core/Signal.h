#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace redoubt {

/// Typed news for any number of listeners, called in the order they connected. Main thread only.
/// A listener may connect others, raise the signal again or destroy it.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as the signal lasts.
    void Connect(Listener listener) { Add({std::move(listener), {}, false}); }
    /// Listens until `owner` is destroyed.
    void Connect(const Referable& owner, Listener listener) { Add({std::move(listener), owner.Life(), true}); }
    template <class Owner, class Class>
    void Connect(Owner& owner, void (Class::*method)(Args...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    bool IsConnected() const { return slots_ != nullptr; }

    void operator()(Args... args) const {
        const auto slots = slots_;
        if (!slots) return;
        for (const Slot& slot : *slots)
            if (slot.IsLive()) slot.Call(args...);
    }

private:
    struct Slot {
        Listener Call;
        std::weak_ptr<const void> Owner;
        bool IsOwned;

        bool IsLive() const { return !IsOwned || !Owner.expired(); }
    };

    // The list is replaced, never edited, so that a raise in progress keeps the one it began with.
    void Add(Slot added) {
        auto slots = std::make_shared<std::vector<Slot>>();
        if (slots_)
            for (const Slot& slot : *slots_)
                if (slot.IsLive()) slots->push_back(slot);
        slots->push_back(std::move(added));
        slots_ = std::move(slots);
    }

    std::shared_ptr<const std::vector<Slot>> slots_;
};

} // namespace redoubt
