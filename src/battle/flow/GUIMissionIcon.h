#pragma once

#include <array>

#include "platform/widgets/Widget.h"

namespace redoubt {

class Label;
class Sprite;

/// A single-player mission on the attack map.
class GUIMissionIcon : public Component {
public:
    /// `place` is in UI units from the map's centre.
    static GUIMissionIcon& Build(Widget& map, int missionNo, Vec2 place);

    /// The text of the mission's base. Throws FileError.
    std::string MissionData() const;

    bool IsSelected() const { return isSelected_; }
    /// Selecting opens the mission's panel.
    void SetSelected(bool selected);
    void UpdateGUIInfo();

    int MissionNo = 0;

private:
    void Update() override;

    Ref<Sprite> sprBack, iconLock, plate_;
    Ref<Label> lblName, lblPercent, lblNumber;
    /// A ring that turns for as long as the mission has a star to give.
    Ref<Widget> BackgroundTrans;
    int MissionPercent = 0;
    bool isSelected_ = false;
};

/// The sight that closes in on the chosen mission.
class GUIMissionIndicator : public Component {
public:
    static GUIMissionIndicator& Build(Widget& map);

    /// 0 is wide open and invisible, 1 is closed on its place.
    void SetPercent(float percent);

private:
    Ref<Widget> MyWidget, IndicContainer, Frame;
    /// Right, top, left, bottom.
    std::array<Ref<Widget>, 4> markers_;
};

} // namespace redoubt
