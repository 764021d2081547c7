#pragma once

#include "ui/kit/Kit.h"

namespace redoubt {

/// One thing on offer, as a button: its picture, what it gives, and a strip for what it costs.
struct OfferCard {
    static OfferCard Build(Widget& parent, std::string name, Anchors edges, std::string_view picture);

    /// Either of these fills the strip.
    Amount& AddPrice(std::string name) const;
    Label& AddAction(std::string name, std::string_view icon, std::string_view english = "") const;

    Button& Face;
    Sprite& Picture;
    Label& Gives;
    Widget& Strip;
};

} // namespace redoubt
