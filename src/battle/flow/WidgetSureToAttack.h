#pragma once

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class Label;

/// Asks before an attack that would end the player's shield. Its data is "title#content".
class WidgetSureToAttack : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnYes_Clicked();
    void btnNo_Clicked() { Hide(); }

private:
    Ref<Label> lblTitle, lblContent;
};

} // namespace redoubt
