#pragma once

#include "foundation/ChallengeManager.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Widget.h"
#include "ui/kit/Theme.h"

namespace redoubt {

class Label;
class Sprite;

/// Something that pops up on the battle screen, plays in real time and switches itself off. Showing it again
/// starts it over.
class StrikeEffect : public Component {
public:
    bool IsActive() const { return Owner().IsActiveSelf(); }

    /// It has played to its end.
    Signal<> Ended;

protected:
    explicit StrikeEffect(float speed) : SpeedMltplyr(speed) {}

    void Start();
    /// `t` runs from 0 to 5.
    virtual void Animate(float t) = 0;

public:
    void Update() override;

private:
    float SpeedMltplyr;
    float StartTime = 0;
};

/// The banner of a head shot, an objective, a star or the gold pickup.
class GUIBonusEffect : public StrikeEffect {
public:
    GUIBonusEffect() : StrikeEffect(4.2f) {}
    static GUIBonusEffect& Build(Widget& parent, Anchors edges);

    void Show(BonusID id);

private:
    void Animate(float t) override;

    Ref<Sprite> icnGlow, icnMain;
    Ref<Label> lblPlus1;
};

/// Money that was just earned.
class GUIMoneyEffect : public StrikeEffect {
public:
    GUIMoneyEffect() : StrikeEffect(5.5f) {}
    static GUIMoneyEffect& Build(Widget& parent, Anchors edges);

    void Show(int money);

private:
    void Animate(float t) override;

    Ref<Sprite> icnGlow;
    Ref<Label> lblMoney;
};

/// Health, ammunition or armour that was just gained.
class GUIHealthAmmoEffect : public StrikeEffect {
public:
    GUIHealthAmmoEffect() : StrikeEffect(3) {}
    static GUIHealthAmmoEffect& Build(Widget& parent, std::string name, Anchors edges, Tone tone);

    void Show(int amount);

private:
    void Animate(float t) override;

    Ref<Widget> icnMain;
    Ref<Label> lblAmount;
};

} // namespace redoubt
