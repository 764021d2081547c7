#pragma once

#include "ui/elements/Badges.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Arranging the base. The back action stores the layout, so the bottom bar is hidden here and the tower shop leads
/// back here: there is no other way out.
class WidgetEditLayout : public MenuWidget {
public:
    /// How many towers can be upgraded now, stored ones included.
    static int NotificationsTowers();

    void BuildLayout() override;
    void Show(float delay, const std::string& serializedData) override;
    void Hide() override;
    void UpdateGUIInfo() override;
    void Update() override;

private:
    void MoveRecruitAside();
    void ShowHint();

    Ref<Widget> btnRecruit;
    Ref<GUINotification> NotifRecruit;
    Ref<Label> lblHint;
};

} // namespace redoubt
