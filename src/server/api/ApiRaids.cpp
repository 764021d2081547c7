#include <algorithm>
#include <limits>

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

void SufferRaid(Player& victim, const ClientLog& raid) {
    victim.QueueChange(Counter::Money, -std::int64_t{raid.MoneyChange});
    victim.QueueChange(Counter::Trophy, -std::int64_t{raid.TrophyChange});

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
        const std::vector<std::string> ids = tables.Neighbours(trophy, kMaxTrophyGap, count, call.Now, shuffle);
        // At most a few hundred candidates: the remainder is as good as uniform.
        return {ids.empty() ? kNone : ids[pick % ids.size()]};
    });
}

ApiReply Api::GameOver(const Call& call) {
    const BattleResult result = ReadBattleResult(call.Request.Body);

    return Transact(call, [&](Tables& tables) -> ApiReply {
        auto raider = tables.PlayerById(result.RaiderId);
        if (!raider) return {kNone};
        if (raider->Locked) return {kLocked};
        tables.ForgetResultsBefore(call.Now - kResultMemory);
        if (!tables.NoteResult(result.Digest, call.Now)) return {kOk};

        raider->Update(result.RaiderValues, tables.OpenWeek());
        tables.Save(*raider);

        if (!result.VictimId || result.VictimId == raider->Id) return {kOk};
        auto victim = tables.PlayerById(*result.VictimId);
        if (!victim) return {kNone};
        SufferRaid(*victim, result.Log);
        tables.Save(*victim);
        return {kOk};
    });
}

ApiReply Api::DefenceLogs(const Call& call) {
    const auto id = call.Request.Query.find("_id");
    if (id == call.Request.Query.end()) throw Refusal("the query has no \"_id\"");

    return Transact(call, [&](Tables& tables) -> ApiReply {
        const auto player = tables.PlayerById(id->second);
        return {player ? player->Text("defence_logs") : ""};
    });
}

} // namespace redoubt
