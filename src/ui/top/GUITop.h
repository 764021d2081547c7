#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/elements/Motion.h"

namespace redoubt {

class GUIManager;

/// The bar over the menus: the energy gauge and the shortcut buttons. The screen manager drives its counters.
class GUITop : public Component {
public:
    /// Also binds the manager's labels, bars and effects.
    static GUITop& Build(GUIManager& gui);

    void UpdateGUIInfo();

    void btnBack_Clicked();
    void btnPlus_Clicked();
    void btnMoney_Clicked();
    void btnEnergy_Clicked();
    void btnChangeName_Clicked();

private:
    void OnEnable() override { JustEnabled = true; }
    void Update() override;
    void BuildBackButton(GUIManager& gui, Widget& bar);
    void BuildPlayerCard(GUIManager& gui, Widget& bar);
    void BuildEnergy(Widget& chip);

    Ref<Sprite> prgEnergy;
    Ref<Label> lblEnergyRemainingTime, lblFull;
    Ref<Object> EnergyEffect;
    float Timer = 0;
    /// The gauge's first jump after the bar appears is not news.
    bool JustEnabled = true;
};

/// Makes the energy gauge glow: briskly when it is full, slowly while it fills.
class GUIEnergy : public Component {
public:
    Ref<Sprite> sprGlowFull, sprGlowFill;

private:
    void Update() override;

    Motion glow_{Swing(0.2f, 1), 0.6f, 0.55f};
};

} // namespace redoubt
