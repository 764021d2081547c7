#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/record/ClientItems.h"
#include "foundation/record/Constants.h"
#include "foundation/record/RecordError.h"
#include "foundation/record/RecordMap.h"

namespace redoubt {

class Random;

/// One player's whole state, as a plain value. It serves for the player, the opponent and the built-in bases.
///
/// The typed fields are the working copy; `MongoClient` holds the same state as it is stored and sent. Moments, and
/// every `now`, are whole seconds of the game clock. Values are not checked against the database's tables here.
class GameClient {
public:
    using ClientItemCondition = redoubt::ClientItemCondition;
    using ClientTowerID = redoubt::ClientTowerID;
    using ClientSinglePlayerFlags = redoubt::ClientSinglePlayerFlags;
    using ClientBuildingExtraFlags = redoubt::ClientBuildingExtraFlags;
    using BotUpgradeID = redoubt::BotUpgradeID;
    using ClientMission = redoubt::ClientMission;
    using ClientStriker = redoubt::ClientStriker;
    using ClientTower = redoubt::ClientTower;
    using ClientWeapon = redoubt::ClientWeapon;
    using ClientRegion = redoubt::ClientRegion;
    using ClientBotStrikerMessage = redoubt::ClientBotStrikerMessage;
    using ClientLog = redoubt::ClientLog;

    static constexpr int kMissionSlots = 150;
    static constexpr int kStrikerSlots = 10;
    static constexpr int kTowerSlots = CONSTANTS::ClientTowersCnt;
    static constexpr int kWeaponSlots = 100;
    static constexpr int kEquipmentSlots = 50;
    static constexpr int kRegionSlots = 10;
    static constexpr int kLogSlots = CONSTANTS::ClientMessagesCnt;

    /// The keys that a full update leaves out, because the server owns them.
    static constexpr std::array<std::string_view, 1> dontSaveImplicitly = {"defence_logs"};

    /// Supplies what a stored record lacks. The game manager creates it once the database has loaded, and resets it
    /// as it goes. While there is none, a blank record stands in.
    static std::unique_ptr<const GameClient> DefaultClient;

    /// Builds `DefaultClient` from the database's default-player row, with a start layout drawn at random.
    /// Throws `RecordError` for a bad row.
    static void CreateDefaultClient(std::string_view defaultUserRow, int now, Random& random);

    /// A blank record: all zero, with an empty map.
    GameClient() = default;

    /// A new player's record, from `DefaultClient`, with a random number in its name and all keys in its map.
    GameClient(int now, Random& random);

    /// Fields to map. Call it before the map is stored or sent.
    void UpdateMongoClient();

    /// Map to fields. A missing key, or a number or boolean that does not parse, takes its default.
    /// A bad position or item throws `RecordError` and changes no field.
    void UpdateLocalClient(int now);

    /// Takes from `outside` the keys that this record's map holds, then reads the fields from the map.
    /// When it throws `RecordError`, neither map nor fields have changed.
    void Fill(const RecordMap& outside, int now);

    /// Whether `Fill` would take this text under this key. It reads no static, so any thread may ask.
    static bool CanRead(std::string_view key, const std::string& text);

    void SetMongoClient(std::string_view key, RecordValue value) { MongoClient.Set(key, std::move(value)); }

    std::string StringColumn(std::string_view column, std::string_view defaultValue) const;
    int IntColumn(std::string_view column, int defaultValue) const;
    bool BoolColumn(std::string_view column, bool defaultValue) const;
    GridPosition Vector3Column(std::string_view column, GridPosition defaultValue) const;

    template <class Item, std::size_t N>
    static std::string SerializeData(const std::array<Item, N>& unitsData) {
        return SerializeItems(unitsData);
    }

    /// Reads the array that the map holds under `serName`.
    template <class Item, std::size_t N>
    void DeserializeData(std::array<Item, N>& unitsData, std::string_view serName,
                         const std::array<Item, N>& defUnitsData) const {
        unitsData = DeserializeItems(StringColumn(serName, ""), defUnitsData);
    }

    /// The seven-character invite code of an account number, in lower case; "-" for a negative number.
    static std::string ClientNoToInvID(int id);

    /// The account number of an invite code in either case; -1 when the code is not valid.
    static int InvID2ClientNo(std::string_view invCode);

    bool operator==(const GameClient&) const = default;

    /// The server's id for another player, "Tutorial" or "SinglePlayer"; "" in the player's own record. Not in the map.
    std::string client_id;
    int client_no = -1;   ///< Not in the map.
    std::string notif_id; ///< The address of push messages to this player.
    std::string name;
    int avatar_no = 0;
    int xp = 0;
    int trophy = 0;
    int money = 0;
    int gold = 0;
    int region_id = 0;          ///< Counts from 1.
    int shield_finish_time = 0; ///< In `DefaultClient`: the length of a new player's shield.
    int inv_cnt = 0;
    bool inv_redeem = false;
    std::string gift_code; ///< The last one redeemed, in lower case.
    int weapon_slot_1 = 0; ///< Slots hold an index + 1; 0 is empty.
    int weapon_slot_2 = 0;
    int equipt_slot_1 = 0;
    int equipt_slot_2 = 0;
    int reward_day = 0;    ///< 0 to 3.
    int reward_finish = 0; ///< When the next daily reward can be claimed.
    int energy_time = 0;   ///< When attack energy began to count up.
    int kevlar_percent = 0;
    int atm_level = 0;
    int atm_time = 0; ///< The last collection while it is ready, else the end of its upgrade.
    ClientItemCondition atm_condition = ClientItemCondition::Locked;
    int challenge_day = 0; ///< 0 to 23.
    int challenge_score = 0;
    int challenge_time = 0; ///< When the current challenge can be finished.
    GridPosition bomb_pos;
    GridPosition safe_pos;
    int weekly_score = 0;
    std::array<ClientMission, kMissionSlots> missions_data;
    std::array<ClientStriker, kStrikerSlots> strikers_data;
    std::array<ClientTower, kTowerSlots> towers_data;
    std::array<ClientWeapon, kWeaponSlots> weapons_data;
    std::array<ClientWeapon, kEquipmentSlots> equipments_data; ///< 0 is the body armour, filled to `kevlar_percent`.
    std::array<ClientRegion, kRegionSlots> regions_data;
    std::array<ClientLog, kLogSlots> defence_logs; ///< Newest first.
    std::array<ClientLog, kLogSlots> attack_logs;

    RecordMap MongoClient;

private:
    static GameClient NewPlayerFields(int now);
    void ReadFields(int now);
};

} // namespace redoubt
