/*
 * Turns lengths and indices into Anchors. A Stack keeps a running inset that Next moves on and
 * Rest reads, while Column and Cell keep no state and divide the parent into equal shares.
 */
#include "ui/kit/Stack.h"

namespace redoubt {
namespace {

/// The edge before share `index` of `count`; the edge after it lies one gap short of the next share's.
Anchor ShareEdge(int index, int count, float gap, bool after) {
    // With two shares and a gap of 12, the first ends at one half less 6 and the second begins at
    // one half plus 6.
    const float relative = static_cast<float>(after ? index + 1 : index) / static_cast<float>(count);
    return {relative, gap * relative - (after ? gap : 0)};
}

} // namespace

Anchors Stack::Next(float length) {
    const float inset = used_;
    used_ += length + gap_;
    switch (side_) {
    case From::Top: return Anchors::TopBand(length, inset, padding_);
    case From::Bottom: return Anchors::BottomBand(length, inset, padding_);
    case From::Left: return Anchors::LeftBand(length, inset, padding_);
    case From::Right: break;
    }
    return Anchors::RightBand(length, inset, padding_);
}

// `used_` already holds the gap after the last box. Fill takes left, bottom, right, top.
Anchors Stack::Rest(float keep) const {
    const float far = padding_ + keep;
    switch (side_) {
    case From::Top: return Anchors::Fill(padding_, far, padding_, used_);
    case From::Bottom: return Anchors::Fill(padding_, used_, padding_, far);
    case From::Left: return Anchors::Fill(used_, padding_, far, padding_);
    case From::Right: break;
    }
    return Anchors::Fill(far, padding_, used_, padding_);
}

Anchors Column(int index, int count, float gap) {
    return Cell(index, count, 1, gap);
}

Anchors Cell(int index, int columns, int rows, float gap) {
    // Rows count from the bottom here: in a grid of 3 columns and 2 rows, index 4 is column 1 of
    // row 0.
    const int column = index % columns, row = rows - 1 - index / columns;
    return {ShareEdge(column, columns, gap, false), ShareEdge(row, rows, gap, false),
            ShareEdge(column, columns, gap, true), ShareEdge(row, rows, gap, true)};
}

} // namespace redoubt
