#pragma once

#include <vector>

#include "platform/widgets/Widget.h"
#include "ui/kit/Theme.h"

namespace redoubt {

/// A flash and a ring of sparks. It plays once when its object is switched on, and then switches it off.
class Burst : public Component {
public:
    /// The sparks fly from the middle of `edges` to its rim. It starts switched off.
    static Object& Build(Widget& parent, std::string name, Anchors edges, Tone tone, float seconds = 0.7f);

private:
    void OnEnable() override;
    void Update() override;

    Ref<Widget> box_, flash_;
    std::vector<Ref<Widget>> sparks_;
    float seconds_ = 1, startedAt_ = 0;
};

} // namespace redoubt
