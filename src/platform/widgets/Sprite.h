#pragma once

#include <string>

#include "platform/widgets/Widget.h"

namespace redoubt {

/// The sprite that is one plain colour.
inline constexpr const char* kSolidSprite = "solid";

/// Which part of a picture shows. The radial fills start at twelve o'clock.
enum class FillMode { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A widget that shows a picture by name, multiplied by `Tint`. A name is one of:
/// - the stem of an SVG file under content/sprites, rasterised at the size shown. One whose root element has
///   `data-slice="12"` (or "left bottom right top") is sliced: its borders keep their size, a pixel of the file being
///   a UI unit;
/// - the stem of a PNG file under content/baked/sprites;
/// - "icon:" and the name of a Material Design icon, white and always square;
/// - `kSolidSprite`, or "" for nothing. Any other name draws nothing and is reported once.
class Sprite : public Widget {
public:
    std::string SpriteName;
    FillMode Fill = FillMode::None;
    /// 0 to 1; ignored while `Fill` is `None`.
    float FillAmount = 1;
    bool FlipX = false;
    bool FlipY = false;
    /// Fits the picture inside the box, centred, instead of stretching it.
    bool KeepAspect = false;
    /// Adds light instead of covering.
    bool Additive = false;

protected:
    void Draw(Painter& painter) override;
    virtual const std::string& ShownSprite() const { return SpriteName; }
};

} // namespace redoubt
