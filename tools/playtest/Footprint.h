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
    /// In memory now, heap or not: what the heap keeps after a free counts too, and so do the pages of libraries.
    double ResidentMegabytes = 0;
};

} // namespace redoubt
