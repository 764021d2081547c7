#pragma once

#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class GUIRadarEffect;

/// Pays for a search, and shows a radar until the answer opens the base's preview.
class WidgetAttackSearch : public MenuWidget {
public:
    void BuildLayout() override;
    void SetData(const std::string& serializedData) override;
    void Update() override;
    void LateUpdate() override;

    /// Opens the preview of the opponent found. A quick answer waits until the radar has been seen.
    void ShowOpponent();
    /// The search went unanswered: offers the way back. Until then there is none, as a late answer would replace the
    /// opponent of whatever the player had gone on to.
    void ShowFailure();

private:
    static void btnBackToMap_Clicked();
    void SetFailed(bool failed);

    Ref<GUIRadarEffect> radar_;
    Ref<Widget> sprSoldier1, sprSoldier2, searching_, failed_;
    /// In game time.
    float searchedUntil_ = 0;
};

} // namespace redoubt
