#pragma once

#include "platform/widgets/Label.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

/// A short text that fades in and out over everything.
class WidgetToast : public MenuWidget {
public:
    void BuildLayout() override;
    void Show(float delay, const std::string& serializedData) override;

private:
    Ref<Widget> plate_;
    Ref<Label> lblMainText;
};

} // namespace redoubt
