#pragma once

#include <sstream>
#include <stdexcept>

#include "foundation/ChallengeManager.h"
#include "foundation/Funcs.h"
#include "foundation/Serialize.h"
#include "platform/core/Format.h"
#include "support/ShippedContent.h"

/// Each reader of outside text, followed by the rules that run on what it gave. A reader may refuse a text with its own
/// error; any other exception is a fault. The tests and tools/fuzz share these, and need a `ShippedContent` for them.
namespace redoubt::readers {

constexpr int kNow = 1'000'000;

inline void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::logic_error(otherwise);
}

inline void RunItemRules(GameClient& player, int index) {
    Funcs::TwrUpdateCondition(player, index, kNow);
    Funcs::WpnUpdateCondition(player, index, kNow);
    Funcs::EqptUpdateCondition(player, index, kNow);
    Funcs::StrkUpdateCondition(player, index, kNow);
    Funcs::StrkCurrentAttack(player, index);
    Funcs::StrkCurrentTherapy(player, index);
    Funcs::SPIsUnlocked(player, index);
    Funcs::SPPercents(player, index);
    Funcs::SPRemainingLoot(player, index);
}

inline void RunRules(GameClient player) {
    for (int index = -1; index <= GameClient::kMissionSlots; ++index) RunItemRules(player, index);
    for (const ClientTower& tower : player.towers_data) {
        CommonDB::MaxTowerCnt(player, tower.ID);
        CommonDB::TimeToGold(CommonDB::Tower(tower.ID).UpDurs[tower.Level]);
    }
    int kind = 0, amount = 0;
    CommonDB::DailyReward(CommonDB::PlayerLevel(player), player.reward_day, amount, kind);
    CommonDB::WheelInfo(player.challenge_day, player.trophy, kind, amount);
    CommonDB::PlayerHealth(CommonDB::PlayerLevel(player));
    CommonDB::LevelPercent(player.xp);
    CommonDB::LeaguePercent(player.trophy);
    CommonDB::GoldToMoney(CommonDB::MoneyToGold(player.money));
    CommonDB::LastRegion(player, kNow);
    ChallengeManager::EnemyKilled(player, ClientTowerID::Rifle, WeaponCat::Rifles, true);
    Require(Funcs::ATMCurrentAmount(player, kNow) >= 0, "the ATM holds less than nothing");
    Require(Funcs::EnergyCurrentAmount(player, kNow) >= 0, "the energy is negative");

    Funcs::BringIntoRange(player);
    Require(CommonDB::Regions.Has(player.region_id - 1), "there is no such region");
    for (const ClientTower& tower : player.towers_data) {
        Require(tower.ID == ClientTowerID::None || CommonDB::Towers.Has(static_cast<int>(tower.ID) - 1),
                "there is no such tower");
        Require(CommonDB::Tower(tower.ID).Healths.Has(tower.Level), "there is no such tower level");
    }
}

/// Refuses with a `ParseError`. A text that it takes becomes the running database.
inline void ReadDatabase(const std::string& text) {
    if (!CommonDB::LoadInfo(text, 1)) return;
    Random random(1);
    GameClient::CreateDefaultClient(CommonDB::DefaultUserRow, kNow, random);
    RunRules(ShippedContent::NewPlayer(kNow));
}

inline std::string SoundBase() {
    std::ostringstream base;
    Serialize::SaveEmbedClientToASCII("100", ShippedContent::NewPlayer(kNow), base);
    return base.str();
}

/// Refuses with a `ParseError`.
inline void ReadBase(const std::string& text) {
    GameClient read;
    Serialize::LoadEmbedClientFromASCII(read, text);
    RunRules(read);
}

inline std::string SoundRecord() {
    return ShippedContent::NewPlayer(kNow).MongoClient.ToJson();
}

/// Refuses with a `RecordError`.
inline void ReadRecord(const std::string& text) {
    GameClient read = ShippedContent::NewPlayer(kNow);
    read.Fill(RecordMap::FromJson(text), kNow);
    RunRules(read);

    // A record that was taken is saved, and the next start must take that too.
    read.UpdateMongoClient();
    try {
        read.Fill(RecordMap::FromJson(read.MongoClient.ToJson()), kNow);
    } catch (const RecordError& error) {
        throw std::logic_error(Format("the saved record is refused: {0}", error.what()));
    }
}

/// Refuses with a `ParseError`.
inline void ReadDictionary(const std::string& text) {
    GameLang language;
    language.ReadDicFile(text);
    for (const GameLang::LangText& entry : language.DyTexts) Format(entry.Shown(), 1234.5f, "text");
    for (const GameLang::LangText& entry : language.StTexts) language.LocaliseLabel(entry.Name);
    language.SerialieDicFile();
}

} // namespace redoubt::readers
