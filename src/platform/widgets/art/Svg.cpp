/*
 * Reads an SVG file once as text and rasterises it at whatever size is asked for. Loading rewrites
 * gradient fractions, then takes the size, view box and slices from the root tag by plain text
 * search, not by an XML parser. `Rasterize` adds its own attributes to a copy of that text at
 * `rootEnd_`, so the stored text must not change after the constructor has found that position.
 */
#include "platform/widgets/art/Svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

namespace redoubt {
namespace {

/// Where the value of an attribute of `tag` begins, or npos.
std::size_t FindValue(std::string_view tag, const std::string& attribute) {
    // Only a match after white space counts, so that looking for `width` passes over
    // `stroke-width`. The added 2 steps over the equals sign and the opening quote, which must
    // follow the name directly.
    std::size_t start = tag.find(attribute + '=');
    while (start != tag.npos && !std::isspace(static_cast<unsigned char>(tag[start - 1]))) {
        start = tag.find(attribute + '=', start + 1);
    }
    return start == tag.npos ? start : start + attribute.size() + 2;
}

/// The numbers that an attribute starts with; none when it is absent or a percentage.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
    std::vector<float> numbers;
    for (std::size_t next = FindValue(tag, attribute); next < tag.size();) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + next, tag.data() + tag.size(), number);
        // Stops at the first thing that is no number, such as the closing quote: `0 0 24 24` gives
        // four numbers, and `24px` gives just 24.
        if (error != std::errc() || *end == '%') break;
        numbers.push_back(number);
        next = tag.find_first_not_of(" ,", static_cast<std::size_t>(end - tag.data()));
    }
    return numbers;
}

/// The loader takes a gradient's fractions of its shape (y2="1") for pixels, but understands percentages.
std::string WithGradientsInPercent(std::string text) {
    // The trailing space matches opening tags that have attributes and passes over closing ones.
    constexpr std::string_view kMark = "Gradient ";
    for (std::size_t start = text.find(kMark); start != text.npos; start = text.find(kMark, start + 1)) {
        std::string tag = text.substr(start, text.find('>', start) - start);
        // These coordinates are in the drawing's units, not fractions, and must stay as they are.
        if (tag.find("userSpaceOnUse") != tag.npos) continue;
        // The old length is needed to replace the tag in `text`, since each edit may change it:
        // `0.5` becomes `50%`.
        const std::size_t length = tag.size();
        for (const char* attribute : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) {
            const std::vector<float> fraction = NumbersOf(tag, attribute);
            if (fraction.empty()) continue;
            const std::size_t value = FindValue(tag, attribute);
            tag.replace(value, tag.find_first_of("\"'", value) - value, fmt::format("{}%", fraction[0] * 100));
        }
        text.replace(start, length, tag);
    }
    return text;
}

} // namespace

Svg::Svg(const Path& file) : file_(file), text_(WithGradientsInPercent(ReadFile(file))) {
    const std::size_t rootStart = text_.find("<svg");
    rootEnd_ = text_.find('>', rootStart);
    if (rootEnd_ == text_.npos) throw FileError(file, "there is no <svg> element");
    const std::string_view root = std::string_view(text_).substr(rootStart, rootEnd_ - rootStart);

    const auto width = NumbersOf(root, "width"), height = NumbersOf(root, "height"), box = NumbersOf(root, "viewBox");
    if (box.size() == 4) viewBox_ = {box[0], box[1], box[2], box[3]};
    // Width and height win over the view box, which stands in when either is absent or a
    // percentage. With a width and height of 48 and a view box of 24 by 24, the natural size is 48
    // by 48.
    size_ = width.empty() || height.empty() ? viewBox_.Size() : Vec2(width[0], height[0]);
    if (box.size() != 4) viewBox_ = {0, 0, size_.x, size_.y};
    // Put as a negation so that a NaN is refused too.
    if (!(size_.x > 0 && size_.y > 0)) throw FileError(file, "<svg> needs a viewBox, or a width and a height");

    if (root.find("data-slice") == root.npos) return;
    std::vector<float> edges = NumbersOf(root, "data-slice");
    // The braces copy the number, because `assign` overwrites the element it would otherwise refer
    // to.
    if (edges.size() == 1) edges.assign(4, float{edges[0]});
    // The first and third numbers share the width, the second and fourth the height. On a picture
    // 24 wide a single 8 leaves a middle of 8, while 12 leaves none and is refused.
    if (edges.size() != 4 || edges[0] + edges[2] >= size_.x || edges[1] + edges[3] >= size_.y) {
        throw FileError(file, "data-slice needs one number or four, and must leave a middle");
    }
    slices_ = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

Image Svg::Rasterize(glm::ivec2 pixels) const {
    // The loader's own sizing keeps the aspect ratio and rounds up. Of two equal attributes it takes the later one.
    std::string sized = text_;
    sized.insert(rootEnd_, fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                       pixels.x, pixels.y, viewBox_.X, viewBox_.Y, viewBox_.Width, viewBox_.Height));
    // The stream reads straight from `sized` without a copy, so the string must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                           SDL_FreeSurface);
    if (!surface) throw FileError(file_, IMG_GetError());

    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        // The surface starts at the top and `Image` at the bottom, so of four rows, row 0 goes to
        // row 3. Rows are copied singly because `pitch` may exceed the width in bytes.
        std::memcpy(&image.At(0, surface->h - 1 - y), row, sizeof(Pixel) * static_cast<std::size_t>(surface->w));
    }
    return image;
}

} // namespace redoubt
