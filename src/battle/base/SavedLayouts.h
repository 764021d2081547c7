#pragma once

// The layouts of the regions that the base has left. They are kept on the device only. Regions count from 1.
namespace redoubt {

class GameClient;
class Preferences;

/// Keeps the record's layout under its own region.
void SaveRegionLayout(Preferences& preferences, const GameClient& client);
/// Puts the base's objects where they stood in that region, and stores the towers that were stored there.
/// An object whose entry is missing or damaged stays as it is.
void RestoreRegionLayout(const Preferences& preferences, int regionId);

} // namespace redoubt
