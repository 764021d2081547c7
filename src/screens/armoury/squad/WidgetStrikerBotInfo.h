#pragma once

#include "ui/kit/StatRow.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class Camera;
class SouleBot;

/// A striker's statistics beside a live view of its figure in the hangar. Its data is "index#name".
class WidgetStrikerBotInfo : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;

    void btnOK_Clicked() { Hide(); }

private:
    void OnDisable() override { Film(nullptr); }
    /// Moves that figure to the showcase layer, and the one filmed before back to the hangar's.
    void Film(SouleBot* figure);

    Ref<Camera> cam3DModel;
    Ref<Label> lblTitle;
    Ref<StatRow> attack_, accuracy_, health_, therapy_;
    Ref<SouleBot> filmed_;
};

} // namespace redoubt
