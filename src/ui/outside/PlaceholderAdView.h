#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

class Button;
class Label;
class PlaceholderAd;
class ProgressBar;

/// The full-screen card that says it is no real advertisement, and counts down to its end.
class PlaceholderAdView : public Component {
public:
    static void Build(Widget& parent, PlaceholderAd& ad);

    explicit PlaceholderAdView(const PlaceholderAd& ad) : ad_(ad) {}

private:
    void LateUpdate() override;

    const PlaceholderAd& ad_;
    Ref<Label> lblCountdown;
    Ref<ProgressBar> barTime;
    Ref<Button> btnCloseAd;
};

} // namespace redoubt
