#pragma once

#include "battle/base/overlays/BaseOverlay.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/elements/Badges.h"
#include "ui/elements/Decorations.h"

namespace redoubt {

/// A tower's name, level and upgrade, over it in the base's views. The tower fills it in.
class GUITowerOverlayEffect final : public BaseOverlay {
public:
    /// It starts switched off.
    static GUITowerOverlayEffect& Build(Widget& sheet, const BaseObject& tower);

    Ref<Label> lblLevel;
    Ref<ProgressBar> prgMain;
    Ref<GUIUpgradeBotEffect> upgEffect;
    Ref<GUINotifUpgrade> NotifUpgrade;
};

} // namespace redoubt
