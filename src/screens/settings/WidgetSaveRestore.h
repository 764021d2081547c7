#pragma once

#include "platform/widgets/TextInput.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Shows the code that restores this account elsewhere, and takes another account's.
class WidgetSaveRestore : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnRecover_Clicked();

private:
    Ref<Label> lblUserIDSave;
    Ref<TextInput> lblUserIDRestore;
};

} // namespace redoubt
