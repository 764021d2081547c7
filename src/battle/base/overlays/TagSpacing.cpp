#include "battle/base/overlays/TagSpacing.h"

#include <algorithm>
#include <tuple>

#include "battle/base/overlays/BaseOverlay.h"

namespace redoubt {
namespace {

using Detail = BaseOverlay::Detail;

/// UI units of extra room that a tag needs to grow, so that it does not flicker as the camera drifts.
constexpr float kRoomToGrow = 6;

struct Tag {
    BaseOverlay* Overlay;
    Detail Granted = Detail::None;
    Rect Area{};
};

bool AreWithin(float gap, const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::abs(a.Centre() - b.Centre()), (a.Size() + b.Size()) / 2.0f + gap));
}

void GrantIfFree(Tag& tag, Detail detail, const std::vector<Tag>& all) {
    const Rect area = tag.Overlay->TagRect(detail);
    const float gap = detail > tag.Overlay->ShownDetail() ? kRoomToGrow : 0;
    for (const Tag& other : all)
        if (&other != &tag && other.Granted != Detail::None && AreWithin(gap, area, other.Area)) return;
    tag.Granted = detail;
    tag.Area = area;
}

/// The selected object comes first, then the bomb case and the safe, then the towers from near to far.
auto Precedence(const Tag& tag) {
    return std::tuple(tag.Overlay->IsSelected(), !tag.Overlay->HasBriefTag(), tag.Overlay->Panel().Depth);
}

} // namespace

void TagSpacing::Update() {
    std::vector<Tag> tags;
    // Each overlay is a panel straight on the sheet, so the panels' own contents need no search.
    for (const Object* panel : Owner().Children())
        if (BaseOverlay* overlay = panel->Get<BaseOverlay>();
            overlay && overlay->IsRunning() && overlay->Panel().Alpha > 0)
            tags.push_back({overlay});
    std::ranges::stable_sort(tags, std::greater(), Precedence);

    // Everyone gets the least they need before anyone gets more.
    for (Tag& tag : tags) GrantIfFree(tag, tag.Overlay->HasBriefTag() ? Detail::Brief : Detail::Full, tags);
    for (Tag& tag : tags) {
        if (tag.Granted == Detail::Brief) GrantIfFree(tag, Detail::Full, tags);
        tag.Overlay->SetDetail(tag.Granted);
    }
}

} // namespace redoubt
