#pragma once

#include <string>

namespace redoubt {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What a text does when it is too big for its box.
enum class TextFit {
    None,   ///< spills over
    Shrink, ///< gets smaller, and breaks only at its own line feeds
    Wrap,   ///< breaks between words, and gets smaller if it is still too high
};

enum class TextEffect { None, Shadow, Outline };

/// A font's name is the stem of its file.
inline constexpr const char* kRegularFont = "Play-Regular";
inline constexpr const char* kBoldFont = "Play-Bold";

} // namespace redoubt
