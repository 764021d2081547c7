#pragma once

#include <vector>

#include "platform/widgets/Sprite.h"
#include "ui/kit/Theme.h"

namespace redoubt {

class Label;

/// An icon that stands at a fraction of its parent, with rings that run outward or inward without end.
class MapMark : public Component {
public:
    Vec2 Position() const { return {IconMain->Edges.Left.Relative, IconMain->Edges.Bottom.Relative}; }
    void SetPosition(Vec2 position) { IconMain->Edges.SetRelative(position); }
    /// Shows or hides the rings.
    void ShowEffect(bool show);

    void Update() override;

    /// Holds the picture and the rings.
    Ref<Widget> IconMain;
    Ref<Sprite> Picture;

protected:
    /// The rings' sizes in UI units, and the units that they grow by in a second; negative closes them in.
    struct Rings {
        float MinRadius, MaxRadius, CircleSpeed;
        Tone Ink;
    };

    void Furnish(Widget& box, std::string_view sprite, Rings rings);

private:
    Rings rings_{};
    std::vector<Ref<Widget>> Circles;
};

/// A tower, an objective or a bot on a map, which sends out rings.
class GUIOppBaseTower : public MapMark {
public:
    static GUIOppBaseTower& Build(Widget& map, std::string name, float size, std::string_view sprite, Tone ringTone);

    /// Shows that kind of tower, 1 to 5, with its level below.
    void ShowTower(int TowerID, int level);

private:
    Ref<Label> lblLevel;
};

/// The point at which the strike will begin, on which rings close in.
class GUIOppBaseAttackHere : public MapMark {
public:
    static GUIOppBaseAttackHere& Build(Widget& map);
};

} // namespace redoubt
