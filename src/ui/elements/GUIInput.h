#pragma once

#include "platform/widgets/TextInput.h"

namespace redoubt {

/// Shows what is typed into the field on its object as it will look elsewhere in the game.
class GUIInput : public Component {
public:
    explicit GUIInput(Label& preview) : ShowLable(preview) {}

    void ShowText();

private:
    void OnCreate() override;

    Ref<TextInput> Input;
    Ref<Label> ShowLable;
};

/// For checking shaped text: shows the code points of what is typed into the field on its object.
class ShowUnicode : public Component {
public:
    explicit ShowUnicode(Label& output) : UnicodeLable(output) {}

private:
    void Update() override;

    Ref<Label> UnicodeLable;
};

} // namespace redoubt
