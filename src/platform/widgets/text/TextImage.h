#pragma once

#include <string_view>

#include "platform/render/Image.h"
#include "platform/widgets/text/Fonts.h"
#include "platform/widgets/text/TextStyle.h"

namespace redoubt {

/// White text on a clear picture just big enough for it, for signs in the 3D world. `pixelSize` is the font's size.
Image RasterizeText(Fonts& fonts, std::string_view text, float pixelSize, std::string_view fontName = kBoldFont,
                    TextAlign align = TextAlign::Center);

} // namespace redoubt
