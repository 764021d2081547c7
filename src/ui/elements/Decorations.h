#pragma once

#include <vector>

#include "platform/core/Files.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureView.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Theme.h"

// Small animations that run by themselves, on game time unless they say otherwise.
namespace redoubt {

/// Bobs the widget on its object up and down.
class GUIArrowAnimation : public Component {
public:
    Motion AnimationCrv{Swing(-1, 1), 1, 6};

private:
    void Update() override;
};

/// Pulses the widget on its object, in real time.
class GUIScaleAlpha : public Component {
public:
    Motion curvScale{Swing(1, 1.12f)}, curvAlpha{Swing(0.6f, 1)};

private:
    void Update() override;
};

/// A map's background that drifts slowly sideways, and starts afresh each time it is switched on.
class GUIWorlMapBack : public Component {
public:
    /// `picture` is an SVG file under content/sprites, drawn once across the box and repeated as it drifts; it is
    /// rasterised at `pixels` when first shown.
    static GUIWorlMapBack& Build(Widget& parent, std::string name, Anchors edges, Path picture, glm::ivec2 pixels);

private:
    void OnEnable() override;
    void Update() override;

    Ref<TextureView> texture_;
    Path picture_;
    glm::ivec2 pixels_{0, 0};
    /// In texture widths.
    float U = 0;
};

/// A gleam that crosses a button now and then.
class GUIButtonShine : public Component {
public:
    static GUIButtonShine& Build(Widget& button);

private:
    void Update() override;

    Ref<Widget> window_, ShineSprite;
    Motion sweep_{Ramp(-0.8f, 5), 0.28f};
};

/// Sparkles that twinkle in turn over a picture.
class GUIGoldShine : public Component {
public:
    static GUIGoldShine& Build(Widget& picture);

private:
    void Update() override;

    std::vector<Ref<Widget>> GoldShines;
    Motion twinkle_{{{{0, 0}, {0.15f, 1}, {0.3f, 0}, {1, 0}}, Curve::Shape::Smooth, Curve::Wrap::Loop}, 0.45f};
};

/// Two sets of rays that breathe and turn against each other, to go behind a picture.
class GUIUpgradeIcon : public Component {
public:
    static GUIUpgradeIcon& Build(Widget& parent, Anchors edges, Tone tone = Tone::Ally);

    float AlphaMultiplayer = 0.6f;

protected:
    void AddSplashes(Widget& box, Tone tone);
    void Update() override;

    Motion breath_{Swing(0.25f, 1), 0.25f};

private:
    Ref<Widget> Splash1, Splash2;
};

/// The same rays, with a picture before them that sways a little.
class GUIGuardAnimation : public GUIUpgradeIcon {
public:
    static GUIGuardAnimation& Build(Widget& parent, Anchors edges, Tone tone = Tone::Ally);

    /// Optional.
    Ref<Widget> Guard;

private:
    void Update() override;
};

/// A radar whose beam lights up dots as it passes. It starts afresh each time it is switched on.
class GUIRadarEffect : public Component {
public:
    /// `edges` must be square.
    static GUIRadarEffect& Build(Widget& parent, Anchors edges);

private:
    void OnEnable() override { StartTime = Time().Now; }
    void Update() override;

    Ref<Widget> Radar;
    std::vector<Ref<Widget>> Dots;
    /// Each dot's phase, in seconds.
    std::vector<float> Degree;
    float StartTime = 0;
};

/// A scanning line over an item that is upgrading or healing. It starts hidden.
class GUIUpgradeBotEffect : public Component {
public:
    static GUIUpgradeBotEffect& Build(Widget& parent, std::string name, Anchors edges = Anchors::Fill(4));

private:
    void Update() override;

    Ref<Widget> box_, Radar;
    Motion sweep_{Swing(-0.42f, 0.42f), 0.5f};
};

/// Arrows at the ends of a horizontal list, shown where it goes on.
class GUIScrollViewAdditional : public Component {
public:
    /// The list must already be in place in `parent`.
    static GUIScrollViewAdditional& Build(Widget& parent, ScrollView& list);

private:
    void Update() override;

    Ref<ScrollView> list_;
    Ref<Widget> LeftIndicator, RightIndicator;
};

} // namespace redoubt
