#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/TextInput.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Lets the player choose a name.
class WidgetChangeName : public MenuWidget {
public:
    /// 1 to 20 characters as shown, and something left once the marks that a name cannot hold are removed.
    static bool IsAcceptable(const std::string& typed);

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void Update() override;

    void btnOK_Clicked();

private:
    Ref<TextInput> lblInput;
    Ref<Button> btnOK;
};

} // namespace redoubt
