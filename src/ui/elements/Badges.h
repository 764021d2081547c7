#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Theme.h"

namespace redoubt {

/// A small pulsing mark that says that something waits. It starts hidden; its owner decides when it shows.
class Badge : public Component {
public:
    void Show();
    void Hide();

protected:
    template <class T>
    static T& Make(Widget& parent, std::string name, Vec2 corner, Tone tone);
    void Update() override;

    Ref<Widget> box_;
    /// Bobs, if the badge has one.
    Ref<Widget> bobbing_;

private:
    Ref<Sprite> sprEffect;
    Motion scale_{Ramp(0.9f, 1.9f), 0.7f}, alpha_{Ramp(1, 0), 0.7f, 0.6f}, bob_{Swing(-1, 1), 1.2f, 3};
};

/// A red badge, plain or with a count.
class GUINotification : public Badge {
public:
    /// It sits on that corner of `parent`.
    static GUINotification& Build(Widget& parent, std::string name, Vec2 corner = spot::kTopRight);

    /// Plain unless the number is positive.
    void Show(int number = -1);
    /// Shows a positive count, and hides otherwise.
    void ShowCount(int count);

private:
    Ref<Sprite> sprMain;
    Ref<Label> lblMain;
};

/// The player can buy this.
class GUINotifBuy : public Badge {
public:
    static GUINotifBuy& Build(Widget& parent, std::string name, Vec2 corner = spot::kTopRight);
};

/// The player can upgrade this.
class GUINotifUpgrade : public Badge {
public:
    static GUINotifUpgrade& Build(Widget& parent, std::string name, Vec2 corner = spot::kTopRight);
};

} // namespace redoubt
