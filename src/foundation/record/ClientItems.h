#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/GridPosition.h"

namespace redoubt {

// The values of these enumerations are stored and sent. A record from outside may hold any other value too.

enum class ClientItemCondition { Locked, Ready, Upgrading, UpgradingRnk, UpgradingWpn, UpgradingKvl, Healing };

/// The database's tower row is the value - 1.
enum class ClientTowerID { None, Rifle, Shotgun, Pistol, Sniper, Minigun };

enum class BotUpgradeID { Rank, Weapon, Kevlar };

/// The stars of a mission, as bits. Bits 3 to 7 are reserved.
enum class ClientSinglePlayerFlags { None = 0, BombDiffused = 1, SafeBroken = 2, AllEnemiesKilld = 4 };

/// Bits 1 to 7 are reserved.
enum class ClientBuildingExtraFlags { None = 0, InsideInventory = 1 };

constexpr ClientSinglePlayerFlags operator|(ClientSinglePlayerFlags a, ClientSinglePlayerFlags b) {
    return static_cast<ClientSinglePlayerFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr ClientSinglePlayerFlags& operator|=(ClientSinglePlayerFlags& a, ClientSinglePlayerFlags b) {
    return a = a | b;
}

constexpr bool HasFlag(ClientSinglePlayerFlags flags, ClientSinglePlayerFlags flag) {
    return (flags | flag) == flags;
}

/// Base of the items in a record's arrays. An item's text is a list of prefixed fields, such as "L3,C1,A120,T5000".
///
/// Every item has `IsOwned`, `Serialize` ("" when it is not owned) and `DeSerialize`, which takes each missing field
/// from the default item and throws `RecordError` at a number that does not parse. Items are plain values in arrays
/// of their own type, so none of this is virtual. Every `LastTime` is a moment of the game clock.
struct GameClientAsset {
    using Fields = std::span<const std::string_view>;

    static int IntFindProperty(std::string_view propName, int defaultValue, Fields dataPairs);
    static std::string StrFindProperty(std::string_view propName, std::string_view defaultValue, Fields dataPairs);

    bool operator==(const GameClientAsset&) const = default;
};

/// Progress in one single-player mission.
struct ClientMission : GameClientAsset {
    ClientSinglePlayerFlags Flag = ClientSinglePlayerFlags::None;

    bool IsOwned() const;
    std::string Serialize() const;
    void DeSerialize(std::string_view strSerial, const ClientMission& defaultAsset);
    bool operator==(const ClientMission&) const = default;
};

/// A striker bot. Rank 0 is not recruited.
struct ClientStriker : GameClientAsset {
    int RankLvl = 0;
    int WeaponLvl = 1;
    int KevlarLvl = 0;
    ClientItemCondition Condition = ClientItemCondition::Locked;
    int LastTime = 0; ///< End of the upgrade or healing.

    bool IsOwned() const;
    std::string Serialize() const;
    void DeSerialize(std::string_view strSerial, const ClientStriker& defaultAsset);
    bool operator==(const ClientStriker&) const = default;
};

/// A slot for a defence tower.
struct ClientTower : GameClientAsset {
    ClientTowerID ID = ClientTowerID::None;
    int Level = 0;
    ClientItemCondition Condition = ClientItemCondition::Locked;
    ClientBuildingExtraFlags ExtraFlags = ClientBuildingExtraFlags::None;
    GridPosition Position;
    int Rotation = 0; ///< In steps of 1.412 degrees.
    int LastTime = 0; ///< End of the building or upgrade.

    bool IsInsideInventory() const;
    void SetInsideInventory(bool inside);

    bool IsOwned() const;
    std::string Serialize() const;
    void DeSerialize(std::string_view strSerial, const ClientTower& defaultAsset);
    bool operator==(const ClientTower&) const = default;
};

/// A weapon or a piece of equipment. Level 0 is not bought.
struct ClientWeapon : GameClientAsset {
    int Level = 0;
    ClientItemCondition Condition = ClientItemCondition::Locked;
    int Ammo = 0;     ///< Rounds, or charges.
    int LastTime = 0; ///< End of the upgrade.

    bool IsOwned() const;
    std::string Serialize() const;
    void DeSerialize(std::string_view strSerial, const ClientWeapon& defaultAsset);
    bool operator==(const ClientWeapon&) const = default;
};

/// A region of the map; `Upgrading` while it is being discovered.
struct ClientRegion : GameClientAsset {
    ClientItemCondition Condition = ClientItemCondition::Locked;
    int LastTime = 0; ///< End of the discovery.

    bool IsOwned() const;
    std::string Serialize() const;
    void DeSerialize(std::string_view strSerial, const ClientRegion& defaultAsset);
    bool operator==(const ClientRegion&) const = default;
};

/// One of the bots that took part in a logged raid.
struct ClientBotStrikerMessage {
    int ID = -1; ///< The bot's index + 1; 0 when the place was empty.
    int Level = -1;

    bool operator==(const ClientBotStrikerMessage&) const = default;
};

/// One raid on the log's owner. The two texts must hold neither ',' nor ';'.
struct ClientLog : GameClientAsset {
    int ReplyID = -1;
    ClientBotStrikerMessage FstBot;
    ClientBotStrikerMessage SecBot;
    ClientBotStrikerMessage ThrBot;
    int Percent = 0;
    std::string AttackerClientID;
    int TrophyChange = 0; ///< The raider's.
    int MoneyChange = 0;  ///< The loot taken.
    int AttackTime = 0;
    int Revenged = 0;
    std::string OppName;
    int OppXP = 0;
    int OppTrophy = 0;

    bool IsOwned() const;
    std::string Serialize() const;
    void DeSerialize(std::string_view strSerial, const ClientLog& defaultAsset);
    bool operator==(const ClientLog&) const = default;
};

/// The text of an array: each item's text, followed by ';'.
template <class Item, std::size_t N>
std::string SerializeItems(const std::array<Item, N>& items) {
    std::string text;
    for (const Item& item : items) text.append(item.Serialize()).push_back(';');
    return text;
}

/// The first `count` item texts of an array's text, filled up with empty ones.
std::vector<std::string_view> ItemTexts(std::string_view text, std::size_t count);

/// Reads an array's text. Whatever it lacks comes from the default item at the same index. Throws `RecordError`.
template <class Item, std::size_t N>
std::array<Item, N> DeserializeItems(std::string_view text, const std::array<Item, N>& defaults) {
    const std::vector<std::string_view> texts = ItemTexts(text, N);
    std::array<Item, N> items;
    for (std::size_t i = 0; i < N; ++i) items[i].DeSerialize(texts[i], defaults[i]);
    return items;
}

} // namespace redoubt
