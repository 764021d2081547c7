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

    void LateUpdate() override;

protected:
    /// An object that is switched off, holding a `T` with its rings and arrows.
    template <class T>
    static T& Make(Widget& sheet, const BaseObject& followed) {
        T& overlay = AddPanel(sheet).template Add<T>();
        overlay.BuildRings(followed);
        return overlay;
    }

    /// Smaller than any text of a screen, since a full base shows 22 tags at once.
    static constexpr float kTagTextSize = 15;

    Widget& Panel() const;
    /// A plate just above the object.
    Widget& AddTag(Vec2 size);

private:
    static Object& AddPanel(Widget& sheet);
    void BuildRings(const BaseObject& followed);
    void Follow();
    void TurnRings();
    void CheckPosition();

    Ref<const BaseObject> followed_;
    float DesRotSpeed = 0, RotSpeed = 0;
    float turn_ = 0, opacity_ = 0;
};

} // namespace redoubt
