#pragma once

namespace redoubt {

/// How long the device has slept since it was switched on. The steady clock that times frames misses all of it.
int SecondsSuspended();

} // namespace redoubt
