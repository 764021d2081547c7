#pragma once

#include <vector>

#include "ui/elements/Badges.h"
#include "ui/navigation/GUISectionButton.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// The bar of tabs under the base's sections, each with a count of what waits there.
class WidgetBottom : public MenuWidget {
public:
    void BuildLayout() override;
    void UpdateGUIInfo() override;

    /// The tab that opens this section, or null.
    GUIBottomButton* TabFor(SECTION section) const;

    /// On the defenders' tab, but the home screen's, which alone drives it.
    Ref<GUINotification> DefendersBadge;

private:
    GUINotification& AddTab(Widget& bar, const std::string& name, SECTION section, std::string_view english,
                            std::string_view icon);

    std::vector<Ref<GUIBottomButton>> tabs_;
    Ref<GUINotification> NotifHome, NotifRegions, NotifHQ, NotifArsenal;
};

} // namespace redoubt
