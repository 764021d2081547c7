#pragma once

namespace redoubt {

class StandIns;
struct Outside;

/// Connects eight advertising networks that always have the placeholder to show. Each answers through its own
/// callbacks, and from another thread where the real one does.
void ConnectStandInNetworks(Outside& outside, StandIns& standIns);

} // namespace redoubt
