/*
 * Measures a world's objects and components, and its process's memory from glibc and Linux
 * counters.
 */
#include "playtest/Footprint.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "platform/scene/World.h"

namespace redoubt {

Footprint Footprint::Of(const World& world) {
    constexpr double kMegabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    std::size_t pages = 0, resident = 0;
    // Both fields count pages, not bytes.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // Blocks mapped on their own are in hblkhd, not in uordblks.
    return {world.ObjectCount(), world.FindAll<Component>().size(),
            static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
            static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMegabyte};
}

} // namespace redoubt
