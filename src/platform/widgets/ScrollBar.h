#pragma once

#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"

namespace redoubt {

/// Shows and sets the position of a scroll view. The widget itself is the track, and lies outside the view.
class ScrollBar : public Sprite {
public:
    ScrollBar();

    Ref<ScrollView> View;
    /// A child whose anchors along the view's axis are kept up to date. It fades out when everything fits.
    Ref<Widget> Thumb;

    float Value() const { return View ? View->Value() : 0; }
    void SetValue(float value);
    /// The share of the content in view.
    float BarSize() const { return View ? View->VisibleFraction() : 1; }

protected:
    void Refresh() override;
    void OnPress(bool pressed, const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    bool KeepsDrags() const override { return true; }

private:
    float ThumbLength() const;
    /// How far along the track a pixel lies, 0 to 1.
    float TrackFraction(Vec2 pixel) const;

    float grip_ = 0; ///< from the thumb's start to the finger, as a fraction of the track
};

} // namespace redoubt
