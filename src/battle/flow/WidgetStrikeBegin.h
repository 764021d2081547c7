#pragma once

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class Label;

/// The second before a battle, which names the target and the three objectives, and then opens the battle screen.
class WidgetStrikeBegin : public MenuWidget {
public:
    /// Ends the running battle as it stands.
    static void FinishSooner();

    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void Update() override;

private:
    Ref<Label> lblTarget;
    /// The real time of the show.
    float Timer = 0;
    bool Finished = true;
};

} // namespace redoubt
