#pragma once

#include <string>

#include "platform/widgets/Widget.h"
#include "platform/widgets/text/TextLayout.h"

namespace redoubt {

/// A widget that shows text in `Tint`. It is laid out again only when something about it changed.
class Label : public Widget {
public:
    /// UTF-8. Arabic and Persian must be shaped already, unless `ShapesText` is set.
    std::string Text;
    std::string FontName = kRegularFont;
    /// In UI units.
    float FontSize = 22;
    /// Fitting shrinks the text no further.
    float MinFontSize = 11;
    /// From one baseline to the next, in font sizes. Right-to-left text gets a little more.
    float LineSpacing = 1.2f;
    TextAlign Align = TextAlign::Center;
    VerticalAlign VAlign = VerticalAlign::Middle;
    TextFit Fit = TextFit::Shrink;
    TextEffect Effect = TextEffect::None;
    Color EffectColor{0, 0, 0, 0.7f};
    /// The shadow's drop or the outline's width, in UI units.
    float EffectSize = 1.5f;
    bool ShapesText = false;
    bool ShowsCaret = false;

    /// The room the text takes after fitting, in UI units.
    Vec2 TextSize() const { return Layout(Size()).Extent; }
    float ShownFontSize() const { return Layout(Size()).Size; }
    int LineCount() const { return Layout(Size()).LineCount; }
    /// True when the text is bigger than the box even after fitting.
    bool Overflowed() const { return Layout(Size()).Overflowed; }

protected:
    void Draw(Painter& painter) override;

private:
    const TextLayout& Layout(Vec2 box) const;

    mutable TextLayout layout_;
    mutable TextFormat format_;
    mutable std::string laidOutText_;
    mutable bool shaped_ = false;
};

} // namespace redoubt
