#pragma once

#include "platform/widgets/ProgressBar.h"
#include "ui/elements/Badges.h"

namespace redoubt {

class SouleBot;

/// The label that floats over a figure in the hangar. The figure fills it in.
class GUISouleBotOverlayEffect : public Component {
public:
    enum class Face { Player, Locked, Ready, Waiting };

    static GUISouleBotOverlayEffect& Build(Widget& sheet, SouleBot& bot);

    Ref<Label> lblReady, lblPlyrName, lblPlyrLevel, lblCondition, lblTime;
    Ref<Sprite> icnRankMain;
    Ref<ProgressBar> prgMain;
    Ref<GUINotifBuy> NotifBuy;
    Ref<GUINotifUpgrade> NotifUpgrade;

    /// Shows the widgets that belong to that face, and hides the rest.
    void SetFace(Face face);

private:
    void BuildPlate();
    void LateUpdate() override;

    Ref<SouleBot> MyBot;
    Ref<Widget> MyWidget, plate_, icnLock;
};

} // namespace redoubt
