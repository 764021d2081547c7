#pragma once

#include "platform/input/Touch.h"

#include <span>
#include <vector>

namespace redoubt {

/// The current touches, oldest first, and the rules by which their phases follow one another.
class TouchList {
public:
    std::span<const Touch> All() const { return touches_; }
    const Touch* Find(int id) const;
    bool AnyBegan() const;
    /// A finger that began or ended in this frame takes no further change until the next one.
    bool IsBusy(int id) const;

    /// Drops the fingers that ended and brings the others to rest.
    void BeginFrame();
    /// Each of these ignores a finger that is not in the state it needs.
    void Begin(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void End(int id, TouchPhase how = TouchPhase::Ended);
    void CancelAll();

private:
    Touch* FindDown(int id);

    std::vector<Touch> touches_;
};

} // namespace redoubt
