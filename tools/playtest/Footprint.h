#pragma once

#include <cstddef>

namespace redoubt {

class World;

/// What a running game holds on to.
struct Footprint {
    static Footprint Of(const World& world);

    std::size_t Objects = 0;
    std::size_t Components = 0;
    /// Allocated and not yet freed, by the whole process. A sanitizer's allocator reports 0.
    double HeapMegabytes = 0;
};

} // namespace redoubt
