#pragma once

#include "platform/widgets/Sprite.h"

namespace redoubt {

/// The middle of a region's picture, as much as covers a box.
class RegionPicture final : public Sprite {
public:
    static RegionPicture& Build(Widget& parent, std::string name, Anchors edges);

    /// Counts from 0.
    void Show(int regionID);

private:
    void Refresh() override;

    Ref<Widget> window_;
};

} // namespace redoubt
