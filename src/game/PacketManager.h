#pragma once

#include "foundation/record/ClientItems.h"
#include "foundation/record/RecordMap.h"
#include "game/GameModes.h"
#include "game/ScreenSignals.h"
#include "game/operations/StrikeOutcome.h"
#include "platform/scene/Component.h"
#include "services/ads/ADReason.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace redoubt {

class GameClient;

/// The request queue, and one operation for each player action or server query.
///
/// Requests go out strictly one after another. An action changes `GameManager::Client` at once, saves it and queues
/// the changed keys; nothing waits for the reply and nothing is rolled back. The calling screen checks prices, limits
/// and states. An index that the record lacks throws before anything is charged.
class PacketManager : public Component {
public:
    /// The body of a reply; nothing when the request failed.
    using Reply = std::optional<std::string>;
    using ReplyCallback = std::function<void(const Reply&)>;
    /// Header lines by their names in lower case.
    using ReplyHeaders = std::map<std::string, std::string>;

    /// The player waits on an `Online` request, so its failure shows the no-connection banner.
    enum class PacketType { Offline, Online };

    /// One queued request.
    struct Packet {
        std::string Kind = "GET"; ///< Or "PUT".
        PacketType PType = PacketType::Offline;
        std::string Url{};       ///< The path under the API's root.
        std::string ExtraInfo{}; ///< More query text.
        ReplyCallback Callback{};
        /// Makes a PUT's body, each time the packet is sent.
        std::function<RecordMap()> JsonDic{};
        bool SecretReply = false; ///< The reply holds the restore password, and stays out of the log.
        /// Extra header lines, sent each time.
        std::vector<std::pair<std::string, std::string>> Headers{};
        /// In place of `Callback`, where the reply's header lines matter; they are empty when the request failed.
        std::function<void(const Reply&, const ReplyHeaders&)> HeadedCallback{};
        /// Tells the server that every send of this packet is the same request. `AddPacket` draws it.
        std::string IdempotencyKey{};
        /// Called instead of `Callback`, and of the no-connection banner, when the server turns the request away
        /// for too many tries.
        std::function<void()> TooManyTries{};
    };

    static inline Ref<PacketManager> Me;
    static constexpr int MaxLeaderBoardUsers = 100;

    ScreenSignals Screens;
    float TimeOut = 10.0f; ///< Seconds between sends of an unanswered request.

    static void AddPacket(Packet packet);
    /// True when no request is waiting or under way.
    static bool IsIdle();

    // Start-up and the account.
    /// Sets the game clock by the server's. The callback learns whether the server told the time.
    static void Ping(std::function<void(bool)> callBack = {});
    static void GetCommonDB(const std::string& dbName, ReplyCallback callback);
    /// Builds `GameManager::Client` and `Opponent` once the database is in, loads the stored record, and registers
    /// the player or sends the whole record. `ready` runs at once, unless the stored record is damaged: then it runs
    /// when the server's copy has arrived, or never, behind an exit dialog.
    static void ClientStart(std::function<void()> ready);
    static void ClientNew(ReplyCallback callBack);
    /// Saves the record and sends these keys; with none, all that the client owns. Does nothing before the record is
    /// loaded.
    static void ClientUpdate(const std::vector<std::string>& keys = {}, ReplyCallback callBack = {});
    /// Loads another player into `loadedClient`, which must outlive the request and stays as it is on any failure.
    static void ClientLoad(const std::string& clientId, GameClient& loadedClient, ReplyCallback func);
    static void ClientRestore(int client_no, int password);
    static void ClientChangeName(const std::string& newName);

    // Changes made by others.
    static void ClientLaterUpdate();
    /// Applies a JSON object of "type$value" texts to the record's key map; `relative` adds them.
    static void LaterCalc(const std::string& set, bool relative);
    static void LaterSupport(const std::string& supportAnswer);

    // Queries. A callback may run long after the screen that gave it was hidden.
    /// Board 0 is the overall ranking, 1 the weekly competition.
    static void LeaderBoard(int lbNum, ReplyCallback callBack);
    /// Calls back after a failure too.
    static void LoadDefenceLog(std::function<void()> callBack = {});
    /// Does not call back after a failure.
    static void LoadWeekComp(std::function<void()> callBack = {});
    static void EventLoad();

    // The base. Regions count from 0 here.
    static void ATMCollect();
    static void ATMHurry();
    static void ATMUpgrade();
    /// Does nothing when every slot is taken.
    static void TowerBuy(ClientTowerID towerId);
    static void TowerHurry(int towerNo);
    static void TowerUpgrade(int towerNo);
    /// Writes the layout as it stands on the level into the record.
    static void RegionChange(int regionId);
    static void RegionDiscover(int regionId);
    static void RegionHurry(int regionId);

    // The armoury. A slot is 1 or 2.
    static void WeaponBuyAmmo(int weaponId, int ammoPacks);
    static void WeaponEquipt(int weaponId, int slot);
    static void WeaponHurry(int weaponId);
    static void WeaponUpgrade(int weaponId);
    static void EquiptBuyAmmo(int equiptId, int ammoPacks);
    static void EquiptEquipt(int equiptId, int slot);
    static void EquiptHurry(int equiptId);
    static void EquiptUpgrade(int equiptId);
    static void KevlarCharge();
    /// In gold, and never 0.
    static int KevlarChargeCost();
    static void StrikerHurry(int botId);
    static void StrikerUpgrade(int botId, BotUpgradeID upgradeId);

    // The shop and rewards.
    /// `id` is the weapon, the equipment or the wheel's sector.
    static void ShopAdReward(ADReason reason, int id);
    /// Charges nothing.
    static void ShopFillenergy();
    static void ShopBuyShield(int itemId);
    /// Tells what it paid: `rew_type` is 0 for money and 1 for gold.
    static void ShopDailyReward(int& reward, int& rew_type);
    static void ShopExGold2Money(int itemId);
    static void ShopGiftRedeem(const std::string& giftcode);
    /// `inviteID` is the inviter's account number, -1 for a code that did not decode.
    static void ShopInvRedeem(int inviteID);
    /// Returns whether this score finished the daily challenge.
    static bool ChallengeUpdate(int challenge_score);
    /// Settles what `ChallengeManager` has counted, and asks for the popup if that finished the day's task.
    static void CheckAndFinishChallenge();

    // Strikes.
    /// Pays for a search. The callback gets the server's answer, and is not called when there is none.
    static void MissionSearch4Opp(ATTACK_MODE attackMode, ReplyCallback callBack = {});
    static void AttackEmbedClient();
    static void MissionAttackSpecificOpp(const std::string& oppID, GameClient& opponent, ReplyCallback callBack);
    /// Each bot as its index + 1, or 0 for an empty place.
    static void MissionOnlineStart(int fstBotID, int secBotID, int thrBotID);
    static StrikeSettlement MissionOnlineFinish(const StrikeOutcome& outcome);
    static StrikeSettlement MissionSPFinish(const StrikeOutcome& outcome, int missionNo);

private:
    void OnCreate() override;
    void Update() override;
    void SendHead();
    void OnReply(const std::shared_ptr<Packet>& packet, int code, const std::string& text, const ReplyHeaders& headers);

    static void Register();
    /// Sends to the new account the updates that were queued while there was none.
    static void AddressEarlyUpdates();
    /// Takes the server's copy in place of a stored record that cannot be read.
    static void Recover(std::function<void()> ready);

    std::deque<std::shared_ptr<Packet>> PacketQueue;
    float Timer = 0.0f; ///< Seconds until the head may be sent, or sent again.
};

} // namespace redoubt
