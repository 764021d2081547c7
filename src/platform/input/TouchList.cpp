/*
 * Keeps the touches in a vector in the order in which they began, and moves each through its
 * phases. A finger that ended stays listed until BeginFrame erases it: until then Find returns it,
 * FindDown does not, and Begin refuses its id.
 */
#include "platform/input/TouchList.h"

#include <algorithm>

namespace redoubt {

const Touch* TouchList::Find(int id) const {
    const auto found = std::ranges::find(touches_, id, &Touch::FingerId);
    return found == touches_.end() ? nullptr : &*found;
}

Touch* TouchList::FindDown(int id) {
    const auto found = std::ranges::find(touches_, id, &Touch::FingerId);
    return found != touches_.end() && found->IsDown() ? &*found : nullptr;
}

bool TouchList::AnyBegan() const {
    return std::ranges::find(touches_, TouchPhase::Began, &Touch::Phase) != touches_.end();
}

bool TouchList::IsBusy(int id) const {
    const Touch* touch = Find(id);
    return touch && (touch->Phase == TouchPhase::Began || !touch->IsDown());
}

void TouchList::BeginFrame() {
    // Must come before the loop, which would otherwise turn ended fingers into Stationary ones
    // that count as down.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches_) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = Vec2(0);
    }
}

void TouchList::Begin(int id, Vec2 position) {
    if (!Find(id)) touches_.push_back({.FingerId = id, .Position = position});
}

void TouchList::Move(int id, Vec2 position) {
    Touch* touch = FindDown(id);
    if (!touch || touch->Position == position) return;
    touch->Phase = TouchPhase::Moved;
    // Adds up over a frame: moves from x = 0 to 3 and on to 5 leave a Delta of 5.
    touch->Delta += position - touch->Position;
    touch->Position = position;
}

void TouchList::End(int id, TouchPhase how) {
    if (Touch* touch = FindDown(id)) touch->Phase = how;
}

void TouchList::CancelAll() {
    for (const Touch& touch : touches_) End(touch.FingerId, TouchPhase::Canceled);
}

} // namespace redoubt
