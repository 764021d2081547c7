#pragma once

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Asks before the game ends.
class WidgetExit : public MenuWidget {
public:
    void BuildLayout() override;

    void btnExit_Clicked();
};

} // namespace redoubt
