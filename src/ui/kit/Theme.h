#pragma once

#include "platform/core/Color.h"

namespace redoubt {

/// What a colour means. Layouts name these; only the theme and the sprites in content/sprites/kit know the values.
enum class Tone {
    /// Leaves a picture's own colours alone.
    Natural,
    Text,
    Quiet,
    /// The one main action of a screen, and selection.
    Accent,
    /// Also gain and readiness.
    Money,
    /// Also stars and trophies.
    Gold,
    /// Also experience, energy and armour.
    Ally,
    /// Also badges, loss and what cannot be afforded.
    Enemy,
    /// Behind everything; also ink on the accent colour.
    Backdrop,
    Panel,
    Raised,
    Outline,
};

enum class Type {
    Title,   ///< bold 40
    Heading, ///< bold 28
    Value,   ///< bold 22
    Tag,     ///< bold 18
    Body,    ///< regular 22
    Caption, ///< regular 18
};

enum class Currency { Money, Gold };

namespace theme {

// In UI units.
inline constexpr float kMargin = 16;
inline constexpr float kGap = 12;
inline constexpr float kPadding = 24;
inline constexpr float kTouch = 64;
/// What a section leaves free for the top bar and the bottom bar.
inline constexpr float kTopBar = 92;
inline constexpr float kBottomBar = 116;

Color ColorOf(Tone tone);
float SizeOf(Type type);
const char* FontOf(Type type);
const char* IconOf(Currency currency);

/// The red of a price that cannot be paid, dark enough to read on the main button.
inline constexpr Color kShortOnAccent = Color::Hex(0xA8100A);

} // namespace theme
} // namespace redoubt
