#pragma once

#include <string_view>

#include "platform/widgets/Button.h"
#include "ui/navigation/Destinations.h"

namespace redoubt {

/// Makes the button on its object open a section.
class GUISectionButton : public Component {
public:
    explicit GUISectionButton(SECTION section = SECTION::Home) : CorrespondingSection(section) {}

    SECTION CorrespondingSection;

    void GoToCorrespondingSection();

private:
    void OnCreate() override;
};

/// A tab of the bottom bar, lit while one of its sections is current.
class GUIBottomButton : public GUISectionButton {
public:
    using GUISectionButton::GUISectionButton;

    static GUIBottomButton& Build(Widget& parent, std::string name, Anchors edges, SECTION section,
                                  std::string_view english, std::string_view icon);

    void MakeActive(bool active);
    bool IsActive() const;
};

} // namespace redoubt
