/*
 * Maps the meanings that layouts name to colours, sizes, fonts and icon names, by plain lookups
 * without state.
 */
#include "ui/kit/Theme.h"

#include "platform/widgets/text/TextStyle.h"

namespace redoubt::theme {

Color ColorOf(Tone tone) {
    switch (tone) {
    case Tone::Natural: break;
    case Tone::Text: return Color::Hex(0xF2F5F8);
    case Tone::Quiet: return Color::Hex(0x93A4B6);
    case Tone::Accent: return Color::Hex(0xFF9F1C);
    case Tone::Money: return Color::Hex(0x5FD068);
    case Tone::Gold: return Color::Hex(0xFFD23F);
    case Tone::Ally: return Color::Hex(0x3FB8F5);
    case Tone::Enemy: return Color::Hex(0xF0483E);
    case Tone::Backdrop: return Color::Hex(0x0E141B);
    case Tone::Panel: return Color::Hex(0x17212C);
    case Tone::Raised: return Color::Hex(0x22303F);
    case Tone::Outline: return Color::Hex(0x38495C);
    }
    // Natural ends here, since a white tint leaves a picture's colours as they are.
    return kWhite;
}

// Value and Body share a size, as do Tag and Caption; FontOf tells the two of each pair apart by
// weight.
float SizeOf(Type type) {
    switch (type) {
    case Type::Title: return 40;
    case Type::Heading: return 28;
    case Type::Value:
    case Type::Body: return 22;
    case Type::Tag:
    case Type::Caption: break;
    }
    return 18;
}

const char* FontOf(Type type) {
    return type == Type::Body || type == Type::Caption ? kRegularFont : kBoldFont;
}

// A bare name, without the "icon:" prefix, in a literal that lives for the whole run.
const char* IconOf(Currency currency) {
    return currency == Currency::Money ? "money" : "gold";
}

} // namespace redoubt::theme
