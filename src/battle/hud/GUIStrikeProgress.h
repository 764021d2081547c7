#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

class AudioSource;
class Label;
class ProgressBar;
class Sprite;

/// The bar that fills while the player defuses the bomb or breaks the safe.
class GUIStrikeProgress : public Component {
public:
    enum class TYPE { Bomb, Safe };

    static GUIStrikeProgress& Build(Widget& parent, Anchors edges);

    /// Call it every frame of the work, with 0..1: left alone, the bar fades within a quarter of a second.
    void Show(TYPE type, float amount);

private:
    void OnEnable() override { MyWidget->Alpha = 0; }
    void Update() override;

    Ref<Widget> MyWidget;
    Ref<Label> lblName;
    Ref<ProgressBar> prgMain;
    Ref<Sprite> icnMain;
    Ref<AudioSource> BipAudioSource;
};

} // namespace redoubt
