#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace redoubt {

/// A row of stars, the first few of them lit.
class GUIStars : public Component {
public:
    /// The stars share `edges` evenly.
    static GUIStars& Build(Widget& parent, std::string name, Anchors edges, int stars = 3);

    /// From now on a change of the count sparkles and sounds.
    void Celebrate();

    int StarCount() const { return count_; }
    void SetStarCount(int count);

private:
    std::vector<Ref<Widget>> Stars;
    Ref<Object> MyParticle;
    int count_ = 0;
};

} // namespace redoubt
