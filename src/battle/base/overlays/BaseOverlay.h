#pragma once

#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace redoubt {

class BaseObject;

/// A panel that follows a base's object on the level's camera. While the object is selected, two rings spin round it
/// and four arrows breathe.
class BaseOverlay : public Component {
public:
    Ref<Label> lblName;
    Ref<Sprite> CircleIn, CircleOut;
    Ref<Object> Arrows;
    /// Degrees a second.
    float InitRotSpeedDeactive = 0, InitRotSpeedActive = 90;

    void SetSelected(bool selected);

    /// How much of its tag a panel has room for.
    enum class Detail { None, Brief, Full };
    void SetDetail(Detail detail);
    Detail ShownDetail() const { return detail_; }
    /// A tag without a brief form is shown in full or not at all.
    bool HasBriefTag() const { return briefSize_.x > 0 && !IsSelected(); }
    /// Where the tag would lie with that much detail, in UI units.
    Rect TagRect(Detail detail) const;
    bool IsSelected() const { return Arrows->IsActive(); }
    Widget& Panel() const;

    void LateUpdate() override;

protected:
    /// An object that is switched off, holding a `T` with its rings and arrows.
    template <class T>
    static T& Make(Widget& sheet, const BaseObject& followed) {
        T& overlay = AddPanel(sheet).template Add<T>();
        overlay.BuildRings(followed);
        return overlay;
    }

    /// A plate just above the object. Its brief form leaves out `lblName`.
    Widget& AddTag(Vec2 size, Vec2 briefSize = Vec2(0));

private:
    static Object& AddPanel(Widget& sheet);
    void BuildRings(const BaseObject& followed);
    void Follow();
    Vec2 TagSize(Detail detail) const { return detail == Detail::Full ? fullSize_ : briefSize_; }
    void TurnRings();
    void CheckPosition();

    Ref<const BaseObject> followed_;
    Ref<Widget> tag_;
    Vec2 fullSize_{0}, briefSize_{0};
    Detail detail_ = Detail::None;
    float DesRotSpeed = 0, RotSpeed = 0;
    float turn_ = 0, opacity_ = 0;
};

} // namespace redoubt
