#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/database/Database.h"
#include "foundation/record/ClientItems.h"

namespace redoubt {

class GameClient;

/// The running game's database and the formulas over it. `Database` describes the values.
///
/// Every table and per-level list is a `Table`, so any number from a record may index it. A rule that needs the player
/// takes the record, and `now` on the game clock. Main thread only.
class CommonDB {
    static Database installed_;

public:
    using ADSystemData = redoubt::ADSystemData;
    using ATMData = redoubt::ATMData;
    using BuyMoneyData = redoubt::BuyMoneyData;
    using BuyShieldData = redoubt::BuyShieldData;
    using DailyChallenge = redoubt::DailyChallenge;
    using DiffData = redoubt::DiffData;
    using EquiptData = redoubt::EquiptData;
    using ExperimentData = redoubt::ExperimentData;
    using LeagueData = redoubt::LeagueData;
    using RegionData = redoubt::RegionData;
    using SinglePlayerData = redoubt::SinglePlayerData;
    using SpinWheelData = redoubt::SpinWheelData;
    using StrikerBotData = redoubt::StrikerBotData;
    using TowerCntData = redoubt::TowerCntData;
    using TowerData = redoubt::TowerData;
    using WeaponCat = redoubt::WeaponCat;
    using WeaponData = redoubt::WeaponData;

    static constexpr const auto& GameName = installed_.GameName;
    static constexpr const auto& BundleID = installed_.BundleID;
    static constexpr const auto& MinVersion = installed_.MinVersion;
    static constexpr const auto& RecomandedVersion = installed_.RecomandedVersion;
    static constexpr const auto& ReleaseVersion = installed_.ReleaseVersion;
    static constexpr const auto& TelegramChannelID = installed_.TelegramChannelID;
    static constexpr const auto& InstagramID = installed_.InstagramID;
    static constexpr const auto& TelegramSupportID = installed_.TelegramSupportID;
    static constexpr const auto& GiftCode = installed_.GiftCode;
    static constexpr const auto& GiftGold = installed_.GiftGold;
    static constexpr const auto& GiftChannel = installed_.GiftChannel;
    static constexpr const auto& MaxInviteCount = installed_.MaxInviteCount;
    static constexpr const auto& InviteRedeemGold = installed_.InviteRedeemGold;
    static constexpr const auto& LootPercent = installed_.LootPercent;
    static constexpr const auto& BattleTime = installed_.BattleTime;
    static constexpr const auto& BonusGold = installed_.BonusGold;
    static constexpr const auto& EnergyRecharge = installed_.EnergyRecharge;
    static constexpr const auto& FillEnergyCost = installed_.FillEnergyCost;
    static constexpr const auto& EnergyCapacity = installed_.EnergyCapacity;
    static constexpr const auto& DailyChallengeDelay = installed_.DailyChallengeDelay;
    static constexpr const auto& DailyRewardDelay = installed_.DailyRewardDelay;
    static constexpr const auto& DailyRewardGold = installed_.DailyRewardGold;
    static constexpr const auto& DailyRewardMoney = installed_.DailyRewardMoney;
    static constexpr const auto& MoneyPerGold = installed_.MoneyPerGold;
    static constexpr const auto& HeadShotMoney = installed_.HeadShotMoney;
    static constexpr const auto& KillMoney = installed_.KillMoney;
    static constexpr const auto& AddedHealth = installed_.AddedHealth;
    static constexpr const auto& StrikeBotLevels = installed_.StrikeBotLevels;
    static constexpr const auto& MaxTowerLevels = installed_.MaxTowerLevels;
    static constexpr const auto& WeaponLevels = installed_.WeaponLevels;
    static constexpr const auto& Experiments = installed_.Experiments;
    static constexpr const auto& OneSignalId = installed_.OneSignalId;
    static constexpr const auto& ADSystems = installed_.ADSystems;
    static constexpr const auto& ExclusiveAd = installed_.ExclusiveAd;
    static constexpr const auto& VidRewMinAmmo = installed_.VidRewMinAmmo;
    static constexpr const auto& VidRewMaxAmmo = installed_.VidRewMaxAmmo;
    static constexpr const auto& VidRewMinEquipt = installed_.VidRewMinEquipt;
    static constexpr const auto& VidRewMaxEquipt = installed_.VidRewMaxEquipt;
    static constexpr const auto& SpinWheelInterval = installed_.SpinWheelInterval;
    static constexpr const auto& ADSystemDelay = installed_.ADSystemDelay;
    static constexpr const auto& IntADSystem = installed_.IntADSystem;
    static constexpr const auto& IntADMissionCount = installed_.IntADMissionCount;
    static constexpr const auto& AdSystemKeys = installed_.AdSystemKeys;
    static constexpr const auto& DefaultUserRow = installed_.DefaultUserRow;
    static constexpr const auto& SpinWheels = installed_.SpinWheels;
    static constexpr const auto& Diffs = installed_.Diffs;
    static constexpr const auto& WeekCompMinScorePerAtck = installed_.WeekCompMinScorePerAtck;
    static constexpr const auto& Week1stPrize = installed_.Week1stPrize;
    static constexpr const auto& Week2ndPrize = installed_.Week2ndPrize;
    static constexpr const auto& Week3rdPrize = installed_.Week3rdPrize;
    static constexpr const auto& WeekCompLevels = installed_.WeekCompLevels;
    static constexpr const auto& WeekCompAwards = installed_.WeekCompAwards;
    static constexpr const auto& TipOfTheDays = installed_.TipOfTheDays;
    static constexpr const auto& Regions = installed_.Regions;
    static constexpr const auto& TotRegions = installed_.TotRegions;
    static constexpr const auto& ExGold2MoneyItems = installed_.ExGold2MoneyItems;
    static constexpr const auto& BuyShieldItems = installed_.BuyShieldItems;
    static constexpr const auto& Leagues = installed_.Leagues;
    static constexpr const auto& ATM = installed_.ATM;
    static constexpr const auto& SinglePlayerMissions = installed_.SinglePlayerMissions;
    static constexpr const auto& StrikerBots = installed_.StrikerBots;
    static constexpr const auto& Towers = installed_.Towers;
    static constexpr const auto& TowerCnts = installed_.TowerCnts;
    static constexpr const auto& Weapons = installed_.Weapons;
    static constexpr const auto& Equipments = installed_.Equipments;
    static constexpr const auto& DailyChallenges = installed_.DailyChallenges;

    // Set from the server's weekly-competition reply, not from the database.
    static inline int WeekCompFinishTime = 0;
    static inline int WeekCompCondition = 0; ///< 0 while the competition runs.
    static inline int WeekCompUID = 0;

    /// Parses a text in the current language and installs it. A `ParseError` leaves everything as it was.
    /// False means that the app is below `MinVersion`: only "Game Info" was taken, and the caller forces an upgrade.
    static bool LoadInfo(std::string_view strDatabaseInfo, int appVersion);
    /// Ends every reference to a row of the database before.
    static void Install(Database database);
    static const Database& Installed() { return installed_; }
    /// Back to the state before the first load.
    static void Reset();

    /// Where the enciphered copy of the text is kept.
    static std::filesystem::path LocalPath(const std::filesystem::path& dataFolder);
    static std::filesystem::path LocalDicPath(const std::filesystem::path& dataFolder, std::string_view language);

    // Rows by the numbers that a record holds, which count from 1.
    static const TowerData& Tower(ClientTowerID kind);
    static const RegionData& Region(int regionId);
    /// Null for an empty slot, and for one that holds something the table lacks.
    static const WeaponData* WeaponInSlot(int slot);
    static const EquiptData* EquipmentInSlot(int slot);

    /// T is int, float, bool or std::string.
    template <class T>
    static T Experiment(std::string_view experimentName, ExperimentData::VALUES value, T defVal);
    static bool ExperimentEnabled(std::string_view experimentName);

    /// 1 for negative experience.
    static int XPtoLevel(int xp);
    static int LevelToXP(int lvl);
    /// 0 to 1.
    static float LevelPercent(int xp);
    static int PlayerLevel(const GameClient& client);
    static int PlayerHealth(int lvl);
    static int MoneyToXP(int money);

    static int TrophyToLeague(int trophy);
    static const LeagueData& PlayerLeague(const GameClient& client);
    /// Passes 1 in the top league.
    static float LeaguePercent(int trophy);
    /// 0 to 4.
    static int WeekCompScore2Level(int score);

    /// The price of skipping a wait; 0 for one that is over.
    static int TimeToGold(int time);
    static int MoneyToGold(int money);
    static int GoldToMoney(int gold);
    /// `rewardType` is 0 for money and 1 for gold.
    static void DailyReward(int level, int rewardDay, int& reward, int& rewardType);
    static void WheelInfo(int sec, int trophy, int& kind, int& reward);

    /// Counts those in the inventory too.
    static int TowerCount(const GameClient& client, ClientTowerID towerId);
    static int MaxTowerCnt(const GameClient& client, ClientTowerID towerId);
    /// An upgrade may reach the levels below this one: two for each player level.
    static int TowerUpgradeLimit(const GameClient& client);
    static int TowerLevelNeeded(int upgradeLvl);

    /// `regionID` is an index of `regions_data`, so it counts from 0.
    static void RegionUpdateCondition(GameClient& client, int regionID, int now);
    /// The index at which the unbroken run of discovered regions ends; -1 when there is none. It can lie beyond
    /// `Regions` when the record is newer than the tables.
    static int LastRegion(GameClient& client, int now);

    /// To the nearest multiple, ties to the even one.
    static int Round(float input, int roundTo);
    /// To figures that look tidy on a screen.
    static int RoundTime(int secs);
    static int RoundMoney(int money);
};

} // namespace redoubt
