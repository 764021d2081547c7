#include <algorithm>
#include <limits>

#include "foundation/Funcs.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Crypto.h"
#include "server/api/Api.h"
#include "server/api/Refusal.h"
#include "server/api/RequestBody.h"
#include "server/api/Week.h"

namespace redoubt {
namespace {

/// Further apart than this, a built-in base makes the fairer fight.
constexpr int kMaxTrophyGap = 300;
constexpr int kMaxCandidates = 100;

/// How long a battle result is recognised when it is sent again.
constexpr std::int64_t kResultMemory = kSecondsPerDay;

/// How long the opponent search's offer of a player lets a raid on it count.
constexpr std::int64_t kOfferMemory = 60 * 60;

/// The entry in the victim's log shows what was applied.
void SufferRaid(Player& victim, ClientLog raid) {
    const int money = victim.Current(Counter::Money);
    const int trophy = victim.Current(Counter::Trophy);
    victim.QueueChange(Counter::Money, -std::int64_t{raid.MoneyChange});
    victim.QueueChange(Counter::Trophy, -std::int64_t{raid.TrophyChange});
    raid.MoneyChange = money - victim.Current(Counter::Money);
    raid.TrophyChange = trophy - victim.Current(Counter::Trophy);

    using Logs = std::array<ClientLog, GameClient::kLogSlots>;
    Logs logs = DeserializeItems(victim.Text("defence_logs"), Logs());
    std::shift_right(logs.begin(), logs.end(), 1);
    logs.front() = raid;
    victim.Record.Set("defence_logs", SerializeItems(logs));
}

} // namespace

ApiReply Api::FindOpponent(const Call& call) {
    const int trophy = call.IntArgument(0);
    const int count = std::clamp(call.IntArgument(1), 1, kMaxCandidates);
    // Drawn here, so that the store's thread, which every request waits for, does nothing but the database's work.
    const std::uint32_t shuffle = crypto::RandomBelow(std::numeric_limits<std::uint32_t>::max());
    const std::uint32_t pick = crypto::RandomBelow(std::numeric_limits<std::uint32_t>::max());

    return Transact(call, [&](Tables& tables) -> ApiReply {
        std::vector<int> numbers = tables.Neighbours(trophy, kMaxTrophyGap, count, call.Now, shuffle);
        std::erase(numbers, tables.NumberOf(call.Asker));
        if (numbers.empty()) return {kNone};
        // At most a few hundred candidates: the remainder is as good as uniform. Only the one found needs its id read.
        const std::string found = tables.IdOf(numbers[pick % numbers.size()]);
        tables.ForgetOffersBefore(call.Now - kOfferMemory);
        tables.NoteOffer(call.Asker, found, call.Now);
        return {found};
    });
}

ApiReply Api::GameOver(const Call& call) {
    const BattleResult result = ReadBattleResult(call.Request.Body);
    if (result.RaiderId != call.Asker) throw Refusal("a player reports only its own raids", HttpStatus::Forbidden);
    const bool again = AnsweredBefore(call);
    auto raiderRecord = again ? std::nullopt : store_.ReadRecord(call.Asker);
    auto victimRecord = again || !result.VictimId ? std::nullopt : store_.ReadRecord(*result.VictimId);

    return Transact(call, [&](Tables& tables) -> ApiReply {
        tables.Foresee(std::move(raiderRecord));
        tables.Foresee(std::move(victimRecord));
        auto raider = tables.PlayerById(call.Asker);
        if (!raider) return {kNone};
        if (raider->Locked) return {kLocked};
        tables.ForgetResultsBefore(call.Now - kResultMemory);
        if (!tables.NoteResult(result.Digest, call.Now)) return {kOk};

        std::optional<Player> victim;
        if (result.VictimId && result.VictimId != raider->Id) {
            victim = tables.PlayerById(*result.VictimId);
            if (!victim) return {kNone};
            if (!tables.TakeOffer(raider->Number, victim->Number, call.Now - kOfferMemory))
                throw Refusal("the opponent search has not offered that player within the hour", HttpStatus::Forbidden);
        }

        raider->Update(result.RaiderValues, tables.OpenWeek());
        raider->AllowWeeklyScore(content_.MostWeeklyScorePerRaid, tables.OpenWeek());
        tables.Save(*raider);
        if (!victim) return {kOk};

        // Beyond the rules, a claim is cut to what they allow: the raider may have seen an older copy of the base.
        ClientLog raid = result.Log;
        const float money = static_cast<float>(victim->Current(Counter::Money));
        raid.MoneyChange = std::min(raid.MoneyChange, static_cast<int>(content_.LootPercent * money));
        raid.TrophyChange = std::clamp(raid.TrophyChange, -Funcs::kMostTrophyStake, Funcs::kMostTrophyStake);
        SufferRaid(*victim, raid);
        tables.Save(*victim);
        return {kOk};
    });
}

ApiReply Api::DefenceLogs(const Call& call) {
    const auto id = call.Request.Query.find("_id");
    if (id == call.Request.Query.end()) throw Refusal("the query has no \"_id\"");
    auto parsed = store_.ReadRecord(id->second);

    return Transact(call, [&](Tables& tables) -> ApiReply {
        tables.Foresee(std::move(parsed));
        const auto player = tables.PlayerById(id->second);
        return {player ? player->Text("defence_logs") : ""};
    });
}

} // namespace redoubt
