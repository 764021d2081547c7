#pragma once

#include "platform/widgets/Label.h"
#include "ui/celebrations/Celebration.h"

namespace redoubt {

/// The player has reached a new level.
class GUILevelUpEffect : public Celebration {
public:
    static GUILevelUpEffect& Build(Widget& parent);

    void Show();

private:
    Ref<Label> lblLevel, lblHealth;
};

} // namespace redoubt
