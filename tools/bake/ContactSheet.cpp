/*
 * Collects captioned pictures and pastes them into one grid image, printing each caption as it
 * comes.
 */
#include "bake/ContactSheet.h"

#include <fmt/format.h>

#include "platform/scene/World.h"
#include "platform/widgets/text/TextImage.h"

namespace redoubt {
namespace {

constexpr int kGap = 3;
constexpr float kCaptionPixels = 14;
constexpr Color kBackdrop = Color::Hex(0x0E141B);

void Caption(Image& picture, const Image& text) {
    Image strip(text.Width(), text.Height());
    for (int y = 0; y < text.Height(); ++y)
        for (int x = 0; x < text.Width(); ++x)
            strip.At(x, y) = ToPixel(Lerp(kBackdrop, kWhite, text.At(x, y).a / 255.0f));
    picture.Paste(strip, 0, 0);
}

} // namespace

ContactSheet::ContactSheet(World& world, int count, int columns)
    : world_(world), columns_(std::max(columns > 0 ? std::min(columns, count) : CeilToInt(std::sqrt(count)), 1)) {}

void ContactSheet::Add(Image picture, const std::string& caption) {
    fmt::print("{}\n", caption);
    Caption(picture, RasterizeText(world_.Get<Fonts>(), caption, kCaptionPixels));
    pictures_.push_back(std::move(picture));
}

void ContactSheet::Save(const std::string& file) const {
    if (pictures_.empty()) throw std::runtime_error("there is nothing to show");
    // Rounds up: 5 pictures in 3 columns take (5 + 2) / 3 = 2 rows.
    const int rows = (static_cast<int>(pictures_.size()) + columns_ - 1) / columns_;
    // The first picture sets the cell size for all.
    const int width = pictures_[0].Width() + kGap, height = pictures_[0].Height() + kGap;
    Image sheet(columns_ * width - kGap, rows * height - kGap, ToPixel(kBackdrop));
    for (int i = 0; i < std::ssize(pictures_); ++i)
        sheet.Paste(pictures_[i], i % columns_ * width, (rows - 1 - i / columns_) * height);
    sheet.Save(file);
    fmt::print("wrote {}\n", file);
}

} // namespace redoubt
