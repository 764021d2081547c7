#pragma once

#include "battle/base/SpecialTower.h"

namespace redoubt {

class GUIOppBaseTower;
class Widget;

/// Marks the bomb case or the safe: faintly where it is in view, and boldly at the screen's edge where it is not.
/// It switches itself off once its object is gone.
class GUITowerIndicator : public Component {
public:
    /// `parent` must fill the screen. Where both are pinned to one place, this one's marker moves up clear of
    /// `clearOf`'s, which must be built first.
    static GUITowerIndicator& Build(Widget& parent, SpecialTower::SpecialTowerID type,
                                    const GUITowerIndicator* clearOf = nullptr);

private:
    void LateUpdate() override;

    SpecialTower::SpecialTowerID IndicatorType{};
    /// Of the screen's height: the lowest that a marker for something behind the player sits.
    float MinHeightFraction = 0.4f;
    Ref<GUIOppBaseTower> Effect;
    Ref<Widget> icnFlash;
    Ref<const GUITowerIndicator> clearOf_;
    /// Where the marker sat in the last frame, in fractions of the screen.
    Vec2 place_{0};
    bool isPinned_ = false;
};

} // namespace redoubt
