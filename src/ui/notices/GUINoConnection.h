#pragma once

#include <vector>

#include "platform/widgets/Widget.h"

namespace redoubt {

/// The banner that shows for a while when a request that the player waits on has failed.
class GUINoConnection : public Component {
public:
    static GUINoConnection& Build(Widget& parent);

    /// Seconds per bar of the antenna, and seconds on screen.
    float Interval = 1, MaxEnabledTime = 5;

    void Show();
    void Hide();

private:
    void Update() override;

    std::vector<Ref<Object>> Antennas;
    float Timer = 0;
};

} // namespace redoubt
