#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What the people who run a server can do to an account, whether or not the server is running. `player` is an id or
// an invite code. Each throws `std::runtime_error` when there is no such server database or player.
namespace redoubt {

void SetPlayerLocked(const std::filesystem::path& dataDir, std::string_view player, bool locked);

/// The player's game fetches the text at its next start.
void SendSupportAnswer(const std::filesystem::path& dataDir, std::string_view player, std::string_view text);

/// For a server without a keeper, which must not be running: renames a damaged database, or one whose key is missing or
/// damaged, to "server.db.damaged" (or "server.db.damaged2" and so on, when an earlier one is still there), with its
/// key, so that the next start makes a new pair. Returns what was wrong and where the database went, or nothing. Any
/// other trouble throws.
std::optional<std::string> SetDamagedDatabaseAside(const std::filesystem::path& dataDir);

} // namespace redoubt
