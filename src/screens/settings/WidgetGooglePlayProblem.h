#pragma once

#include "platform/widgets/Label.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// Reports a problem with the store. Its data is the error's number.
class WidgetGooglePlayProblem : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnCallSupport_Clicked();

private:
    Ref<Label> lblErrorNo;
};

} // namespace redoubt
