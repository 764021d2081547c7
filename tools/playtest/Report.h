#pragma once

#include <string>
#include <vector>

namespace redoubt {

class World;

/// One line of JSON: "section", "popup", "mode", "record" and the visible "widgets".
std::string DumpState(World& world);

/// The name of the game's mode.
std::string ModeName();

/// A key of the player's record as the server would get it; a text comes without quotes.
std::string ReadRecordKey(const std::string& key);
/// For setting a scene: changes the record as an operation would, and sends the key.
void WriteRecordKey(const std::string& key, const std::string& value);

/// What is wrong with the visible texts: too big for their box, or showing a key or a placeholder.
std::vector<std::string> TextProblems(World& world);

} // namespace redoubt
