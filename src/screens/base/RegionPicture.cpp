/*
 * Scales a 16:9 picture to cover a clipping window, so no gap is left and the excess is cut off at
 * the edges.
 */
#include "screens/base/RegionPicture.h"

#include "platform/core/Format.h"
#include "ui/kit/Kit.h"

namespace redoubt {

RegionPicture& RegionPicture::Build(Widget& parent, std::string name, Anchors edges) {
    Widget& window = kit::Group(parent, "Window", edges);
    window.ClipsChildren = true;
    auto& picture = kit::Add<RegionPicture>(window, std::move(name));
    picture.window_ = window;
    return picture;
}

void RegionPicture::Show(int regionID) {
    SpriteName = Format("region {0}", regionID);
}

void RegionPicture::Refresh() {
    constexpr Vec2 kShape{16, 9};
    const Vec2 scale = window_->Size() / kShape;
    // The larger scale wins: a 320 by 320 window gives 20 and about 35.6, so the picture becomes
    // about 569 by 320.
    Edges = Anchors::At(spot::kCenter, kShape * std::max(scale.x, scale.y));
}

} // namespace redoubt
