/*
 * Changes single accounts in a server's database and moves a damaged database out of the way.
 * Locking and support answers both go through ChangePlayer, which finds the player, applies the
 * caller's change and saves, all in one transaction.
 */
#include "server/Admin.h"

#include <fmt/core.h>

#include "foundation/record/GameClient.h"
#include "platform/core/Text.h"
#include "server/storage/Store.h"

namespace redoubt {
namespace {

// The name is tried as an id first, in lower case, and as an invite code only when no id matches.
// `change` gets the loaded record and need not save it.
void ChangePlayer(const std::filesystem::path& dataDir, std::string_view name, auto change) {
    if (!Store::Exists(dataDir)) throw std::runtime_error(fmt::format("{} holds no server database", dataDir.string()));
    Store(dataDir).Transact([&](Tables& tables) {
        auto player = tables.PlayerById(ToLower(name));
        if (!player) player = tables.PlayerByNumber(GameClient::InvID2ClientNo(name));
        if (!player) throw std::runtime_error(fmt::format("no player has the id or invite code {}", name));
        change(*player);
        tables.Save(*player);
    });
}

std::string SetAside(const std::filesystem::path& dataDir, const std::exception& damage) {
    const std::filesystem::path aside = Store::SetAside(dataDir);
    return fmt::format("{}; the database is kept as {}", damage.what(), aside.filename().string());
}

} // namespace

void SetPlayerLocked(const std::filesystem::path& dataDir, std::string_view player, bool locked) {
    ChangePlayer(dataDir, player, [&](Player& found) { found.Locked = locked; });
}

std::optional<std::string> SetDamagedDatabaseAside(const std::filesystem::path& dataDir) {
    if (!Store::Exists(dataDir)) return std::nullopt;
    try {
        // The Store is a temporary, so it is already destroyed when a handler below renames its
        // files.
        Store(dataDir).Transact([](Tables& tables) { tables.Verify(); });
        return std::nullopt;
    } catch (const DamagedDatabase& damage) {
        return SetAside(dataDir, damage);
    } catch (const UnusableKey& damage) { // No account in the database can log in.
        return SetAside(dataDir, damage);
    }
}

void SendSupportAnswer(const std::filesystem::path& dataDir, std::string_view player, std::string_view text) {
    // Checked before the database is opened, so a bad text changes nothing.
    if (text.empty() || !IsValidUtf8(text)) throw std::runtime_error("an answer must be UTF-8 text, and not empty");
    ChangePlayer(dataDir, player, [&](Player& found) { found.QueueSupportAnswer(text); });
}

} // namespace redoubt
