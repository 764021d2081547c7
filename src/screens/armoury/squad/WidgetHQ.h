#pragma once

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The headquarters: the labels over the hangar's figures.
class WidgetHQ : public MenuWidget {
public:
    /// The strikers that can be recruited or promoted; 0 while no hangar is loaded.
    static int Notifications();

    /// Holds the figures' labels, which so come and go with this screen.
    Ref<Widget> MainContainer;

    void BuildLayout() override;
    void UpdateGUIInfo() override;
};

} // namespace redoubt
