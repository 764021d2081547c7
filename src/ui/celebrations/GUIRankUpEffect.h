#pragma once

#include "platform/widgets/Label.h"
#include "ui/celebrations/Celebration.h"

namespace redoubt {

/// The player has reached a new league.
class GUIRankUpEffect : public Celebration {
public:
    static GUIRankUpEffect& Build(Widget& parent);

    void Show();

private:
    Ref<Label> lblMainName;
};

} // namespace redoubt
