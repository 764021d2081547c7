#include "playtest/Footprint.h"

#include <malloc.h>

#include "platform/scene/World.h"

namespace redoubt {

Footprint Footprint::Of(const World& world) {
    constexpr double kMegabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    return {world.ObjectCount(), world.FindAll<Component>().size(),
            static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte};
}

} // namespace redoubt
