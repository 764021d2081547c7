#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/database/EconomyRows.h"
#include "foundation/database/ItemRows.h"
#include "foundation/database/SettingRows.h"

namespace redoubt {

/// The one section that an app of any version can read.
struct GameInfo {
    std::string GameName;
    std::string BundleID;
    int MinVersion = 0;        ///< An older app may not play.
    int RecomandedVersion = 0; ///< An older app is offered an upgrade.
    int ReleaseVersion = 0;    ///< A newer app takes the advertising configuration for unreleased builds.
};

/// Every price, duration and strength of the game, as one value. Times are seconds. The game installs one as
/// `CommonDB`; the server keeps its own.
struct Database : GameInfo {
    std::string TelegramChannelID;
    std::string InstagramID;
    std::string TelegramSupportID;
    std::string GiftCode; ///< "none" while no code runs.
    int GiftGold = 0;
    std::string GiftChannel; ///< "Telegram" or "Instagram".
    int MaxInviteCount = 0;
    int InviteRedeemGold = 0;

    float LootPercent = 0; ///< 0 to 1.
    int BattleTime = 0;
    int BonusGold = 0;
    int EnergyRecharge = 0; ///< Per unit.
    int FillEnergyCost = 0; ///< Gold.
    int EnergyCapacity = 0;
    int DailyChallengeDelay = 0;
    int DailyRewardDelay = 0;
    int DailyRewardGold = 0;
    int DailyRewardMoney = 0;
    int MoneyPerGold = 0;
    int HeadShotMoney = 0;
    int KillMoney = 0;
    int AddedHealth = 0;
    int StrikeBotLevels = 0; ///< These three count level 0 too.
    int MaxTowerLevels = 0;
    int WeaponLevels = 0;

    Table<ExperimentData> Experiments;
    std::string OneSignalId;

    Table<ADSystem> ADSystems; ///< In the order that rewarded videos try them.
    bool ExclusiveAd = false;
    float VidRewMinAmmo = 0; ///< These four count packs.
    float VidRewMaxAmmo = 0;
    float VidRewMinEquipt = 0;
    float VidRewMaxEquipt = 0;
    int SpinWheelInterval = 0;
    float ADSystemDelay = 0;
    ADSystem IntADSystem = ADSystem::None;
    int IntADMissionCount = 0;
    Table<ADSystemData> AdSystemKeys;

    std::string DefaultUserRow; ///< Unsplit and untranslated.
    Table<SpinWheelData> SpinWheels;
    Table<DiffData> Diffs;

    int WeekCompMinScorePerAtck = 0;
    int Week1stPrize = 0;
    int Week2ndPrize = 0;
    int Week3rdPrize = 0;
    Table<int> WeekCompLevels{0, 0, 0, 0}; ///< Score thresholds.
    Table<int> WeekCompAwards{0, 0, 0, 0}; ///< Gold.

    Table<std::string> TipOfTheDays;
    Table<RegionData> Regions;
    int TotRegions = 0;
    Table<BuyMoneyData> ExGold2MoneyItems;
    Table<BuyShieldData> BuyShieldItems;
    Table<LeagueData> Leagues;
    Table<ATMData> ATM;
    Table<SinglePlayerData> SinglePlayerMissions;
    Table<StrikerBotData> StrikerBots;
    Table<TowerData> Towers;
    Table<TowerCntData> TowerCnts;
    Table<WeaponData> Weapons;
    Table<EquiptData> Equipments;
    Table<DailyChallenge> DailyChallenges;
};

/// Who is reading a database text.
struct DatabaseOptions {
    /// Without one the text is read as the released app reads it.
    std::optional<int> AppVersion = {};
    /// Applied to every display text. Without one they stay as written.
    std::function<std::string(std::string_view)> Translate = {};
};

/// Reads only "Game Info", so that an app too old for the rest can learn that it is. Throws `ParseError`.
GameInfo ParseGameInfo(std::string_view text, const DatabaseOptions& options = {});

/// Throws a `ParseError` naming the section, row and field for a malformed text, and for one that the rules cannot
/// run on. A row with extra fields comes from a newer server and only leaves a notice in the engine log.
Database ParseDatabase(std::string_view text, const DatabaseOptions& options = {});

} // namespace redoubt
