#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace redoubt {

class AudioSource;

/// One mark that points at whoever hit the player. It switches itself off when it has faded.
class GUIHitEffect : public Component {
public:
    static GUIHitEffect& Build(Widget& parent);

    void Hit(Vec3 hitSourcePos);
    /// How much it reddens the rim of the screen, 0 to 1.
    float Blood() const;

private:
    void Update() override;

    Ref<Widget> texBlood, sprHit;
    Vec3 HitSourcePos{0};
    float BeginTime = 0;
};

/// The red rim that throbs while the player is badly hurt.
class GUIBloodMain : public Component {
public:
    static GUIBloodMain& Build(Widget& parent);

    float healthFraction = 1;

private:
    void Update() override;

    Ref<Widget> texMain;
};

/// How the screen shows that the player is being hurt.
class GUIHitmanager : public Component {
public:
    static GUIHitmanager& Build(Widget& parent);

    /// Takes the shooter's place in the world. A hit for which no mark is free shows nothing.
    void Hit(Vec3 hitSourcePos);

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    std::vector<Ref<GUIHitEffect>> HitEffects;
    Ref<GUIBloodMain> BloodMain;
    /// The marks share one rim, because each of their own would fill the whole screen once more.
    Ref<Widget> hitRim_;
    Ref<AudioSource> aSource;
};

} // namespace redoubt
