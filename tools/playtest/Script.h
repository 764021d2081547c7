#pragma once

#include <iosfwd>
#include <string>

namespace redoubt {

class PlayedGame;

/// Runs a script, one command a line; `dump` writes to `output`. Throws a PlayError that names the failed line.
void RunScript(PlayedGame& game, std::istream& script, std::ostream& output);
/// The same for a script in a string, with its output dropped.
void RunScript(PlayedGame& game, const std::string& script);

/// One line for each command.
std::string DescribeCommands();

} // namespace redoubt
