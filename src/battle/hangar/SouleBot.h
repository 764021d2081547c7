#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace redoubt {

class GUISouleBotOverlayEffect;
class Widget;
struct ClientStriker;

/// A figure in the hangar, the player's or a striker's, with its label and its highlight.
class SouleBot : public Component {
public:
    static constexpr int kPlayer = -1;

    int BotID = kPlayer;
    /// Translated.
    std::string SpecialAbility, Description1, Description2;
    /// The roots of all that is drawn of it.
    std::vector<Ref<Object>> HumanModelRenderers;
    std::vector<MaterialPtr> MyMaterials;
    /// From where its portrait is filmed.
    Ref<Object> CameraTrans;
    Vec3 HeadOffset{0, 1.7f, 0}, ChestOffset{0, 1.35f, 0};

    Vec3 HeadPosition() const { return Owner().Position() + HeadOffset; }
    Vec3 ChestPosition() const { return Owner().Position() + ChestOffset; }

    /// Makes its label below `sheet`, in place of any it had.
    void Initialize(Widget& sheet);
    /// Its collider stays on the layer that taps look for.
    void SetModelLayer(int layer);

    bool IsSelected() const { return _IsSelected; }
    /// Selecting it opens its panel; deselecting it leaves the panel open.
    void SetSelected(bool selected);

    void UpdateHQSectionPlayerGUIInfo();
    void UpdateHQSectionBotGUIInfo();

    /// 1 when it can be recruited now.
    int NotificationBuy() const;
    /// 1 when it can be promoted now, to any rank but the last.
    int NotificationUpgrade() const;
    int Notifications() const { return NotificationBuy() + NotificationUpgrade(); }

private:
    void Update() override;
    void OnDestroy() override;
    void ShowWait(const ClientStriker& record);
    void SetEffectColor(Color color);

    Ref<GUISouleBotOverlayEffect> GuiBotOverlayEffect;
    /// The sweep runs from -0.5 at the feet to 0.5 at the head.
    float RadarEffectSpeed = 0.6f, RadarEffectPosition = 0;
    bool _IsSelected = false;
};

} // namespace redoubt
