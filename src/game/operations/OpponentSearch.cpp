/*
 * Picks whom the player attacks next: takes the price of the search, asks the server for an id,
 * and aims at another player's record or a built-in base. The reply to `MissionSearch4Opp` leads
 * to `ChooseOpponent`, which decides between the two; a player's record that does not load falls
 * back on a built-in base. A tutorial search costs nothing and goes straight to the tutorial's
 * base. The chosen record is put in `GameManager::Opponent`, and the `OpponentChosen` signal
 * follows.
 */
#include <algorithm>
#include <limits>
#include <numeric>

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/Account.h"
#include "game/PacketManager.h"
#include "game/net/Words.h"
#include "game/operations/Ledger.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace redoubt {

using namespace ledger;

namespace {

/// What suits a player from `MinTrophy` on. The ranges include both ends.
struct TrophyBand {
    int MinTrophy;
    int MinTowers, MaxTowers;
    int MinLevel, MaxLevel;
};

// clang-format off
constexpr TrophyBand kBands[] = {
    {5000, 10, 11, 80, 100},
    {4000, 10, 11, 60, 100},
    {3000,  9, 11, 60,  90},
    {2500,  8, 11, 50,  80},
    {2000,  7, 10, 50,  70},
    {1500,  7, 10, 40,  70},
    {1000,  6,  9, 40,  60},
    { 750,  6,  9, 30,  60},
    { 500,  5,  8, 25,  50},
    { 400,  5,  8, 15,  30},
    { 300,  4,  7, 10,  20},
    { 200,  3,  6,  7,  15},
    { 100,  3,  5,  5,  10},
    {std::numeric_limits<int>::min(), 3, 3, 1, 5},
};
// clang-format on

constexpr int kSearchSize = 20;
// The upper end of a random range is left out, so a player with 1000 trophies meets bases of 955
// to 1044.
constexpr int kTrophySpread = 45;
/// A built-in base yields between these multiples of its loot curve.
constexpr float kLeastLoot = 3, kMostLoot = 10;

// Swaps each place, from the last down, with a random one at or below it, which makes all orders
// equally likely. With three indices, place 2 swaps with 0, 1 or 2, then place 1 with 0 or 1.
std::vector<int> ShuffledIndices(std::size_t count, Random& random) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    for (int left = static_cast<int>(count); left > 1; --left)
        std::swap(indices[left - 1], indices[random.Range(0, left)]);
    return indices;
}

// The curve gives the loot, so dividing by `LootPercent` gives the money that such a share is
// taken from. A loot of 100 at 0.2 makes 500, and the base then holds between 1500 and 4999.
void RollWealth(GameClient& base, Random& random) {
    const int trophy = Player().trophy;
    const float loot = CommonDB::Diffs[DiffData::kBuiltInOpponentMoney].Evaluate(static_cast<float>(trophy));
    const auto money = static_cast<float>(RoundToInt(loot / CommonDB::LootPercent));
    base.money = random.Range(TruncateToInt(kLeastLoot * money), TruncateToInt(kMostLoot * money));
    base.trophy = random.Range(Sum(trophy, -kTrophySpread), Sum(trophy, kTrophySpread));
}

void AttackTutorialBase() {
    GameManager::Opponent = GameManager::TutClient;
    PacketManager::Me->Screens.OpponentChosen();
    PacketManager::Me->Screens.TutorialOpponentChosen();
}

void AttackRealPlayer(const std::string& id) {
    TarnelDebug::Log(Format("Attacking: RealClient {0}", id));
    // A fresh record, so that nothing of the previous opponent shows through a reply that lacks some keys.
    const auto found = std::make_shared<GameClient>(GameManager::NewRecord());
    // The load writes through a reference when the reply comes, long after this function has
    // returned. The callback's copy of `found` keeps the record alive until then.
    PacketManager::MissionAttackSpecificOpp(id, *found, [found](const PacketManager::Reply&) {
        // `ClientLoad` fills in the id only after it has read the record, so an empty one tells
        // that the load failed.
        if (found->client_id.empty()) return PacketManager::AttackEmbedClient();
        GameManager::Opponent = *found;
        PacketManager::Me->Screens.OpponentChosen();
    });
}

// Half of the searches go to a built-in base whatever the server found. An id from the server must
// also be someone else's, and a plain word, because it becomes part of a request's path.
void ChooseOpponent(const std::string& foundId) {
    const bool prefersPlayer = PacketManager::Me->Rng().Range(0, 2) == 1;
    if (prefersPlayer && foundId != "none" && foundId != Account::MainId() && IsPlainWord(foundId))
        AttackRealPlayer(foundId);
    else
        PacketManager::AttackEmbedClient();
}

/// A search that found nobody costs nothing.
void GiveBackSearch(int cost) {
    Add(Player().money, cost);
    PacketManager::ClientUpdate({"money"});
    PacketManager::Me->Screens.MoneyChanged();
    PacketManager::Me->Screens.SearchFailed();
}

} // namespace

// Rolls new tower levels into `embedClient` when it suits the player, and returns false with
// nothing changed when it does not. Callers must pass a copy if the base is to be used again.
bool GameManager::EstimateEmbedClient(GameClient& embedClient) {
    // The first row that the player reaches wins, so the table must stay sorted from high to low:
    // 450 trophies pass over 500 and take the row of 400. The last row takes any number, which is
    // why the result needs no check.
    const TrophyBand& band =
        *std::ranges::find_if(kBands, [](const TrophyBand& row) { return Client.trophy >= row.MinTrophy; });
    const auto built = std::ranges::count_if(embedClient.towers_data, [](const ClientTower& tower) {
        return tower.ID != ClientTowerID::None && tower.Level > 0;
    });
    if (built < band.MinTowers || built > band.MaxTowers) return false;

    // The 1 added brings `MaxLevel` within reach: the row of 100 trophies rolls levels 5 to 10.
    for (ClientTower& tower : embedClient.towers_data)
        if (tower.ID >= ClientTowerID::Rifle && tower.ID <= ClientTowerID::Minigun)
            tower.Level = Me->Rng().Range(band.MinLevel, band.MaxLevel + 1);
    return true;
}

void PacketManager::MissionSearch4Opp(ATTACK_MODE attackMode, ReplyCallback callBack) {
    const bool isTutorial = attackMode == ATTACK_MODE::Tutorial;
    // The callback keeps this number, because the cost worked out from a record that has changed
    // since could differ from what was paid.
    const int cost = isTutorial ? 0 : Funcs::AttackCost(Player());
    if (!isTutorial) {
        Pay(Currency::Money, cost);
        ClientUpdate({"money"});
        if (CommonDB::WeekCompFinishTime == 0) LoadWeekComp();
    }
    Me->Screens.MoneyChanged();

    AddPacket({.PType = isTutorial ? PacketType::Offline : PacketType::Online,
               .Url = Format("find_opp/{0}/{1}", Player().trophy, kSearchSize),
               .Callback = [isTutorial, cost, callBack = std::move(callBack)](const Reply& reply) {
                   // The tutorial's base is built in, and a new player must get to it even without a server.
                   if (!reply && !isTutorial) return GiveBackSearch(cost);
                   // The reply "none" is still a reply: it leads to a built-in base and the price
                   // stays paid. The caller's callback may run before another player's record has
                   // arrived, as that takes a second request.
                   isTutorial ? AttackTutorialBase() : ChooseOpponent(*reply);
                   if (reply && callBack) callBack(reply);
               }});
}

// Takes the first base in random order that suits the player. Levels and wealth are rolled into a
// copy, so the built-in base stays as it was for later searches.
void PacketManager::AttackEmbedClient() {
    for (const int index : ShuffledIndices(GameManager::EmbedClients.size(), Me->Rng())) {
        GameClient base = GameManager::EmbedClients[index];
        if (!GameManager::EstimateEmbedClient(base)) continue;
        RollWealth(base, Me->Rng());
        GameManager::Opponent = std::move(base);
        TarnelDebug::Log(Format("Attacking: EmbedClient {0}", index));
        break;
    }
    Me->Screens.OpponentChosen();
}

void PacketManager::MissionAttackSpecificOpp(const std::string& oppID, GameClient& opponent, ReplyCallback callBack) {
    ClientLoad(oppID, opponent, std::move(callBack));
}

} // namespace redoubt
