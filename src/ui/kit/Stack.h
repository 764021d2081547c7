#pragma once

#include "platform/widgets/Anchors.h"
#include "ui/kit/Theme.h"

namespace redoubt {

/// Hands out boxes one after another from one side of a parent, each spanning the parent's other axis.
class Stack {
public:
    enum class From { Top, Bottom, Left, Right };

    /// `padding` is kept free on every side.
    explicit Stack(From side, float padding = 0, float gap = theme::kGap)
        : side_(side), padding_(padding), gap_(gap), used_(padding) {}

    Anchors Next(float length);
    void Skip(float length) { used_ += length; }
    /// All that is left, but for `keep` at the far end.
    Anchors Rest(float keep = 0) const;

private:
    From side_;
    float padding_, gap_, used_;
};

/// Column `index` of `count` equal ones that fill the parent.
Anchors Column(int index, int count, float gap = theme::kGap);
/// Cell `index` of a grid that fills the parent, counted along the rows from the top left.
Anchors Cell(int index, int columns, int rows, float gap = theme::kGap);

} // namespace redoubt
