/*
 * Hands out what the player buys, wins or redeems. Most operations change the record in memory
 * right away, at prices and prizes from `CommonDB`, and then queue a `ClientUpdate` without
 * waiting for an answer. The invite code works the other way round: the server is asked first, and
 * the gold comes with its reply. Challenges go through `ChallengeUpdate`, which stores the score
 * and pays the prize once a task is finished.
 */
#include <algorithm>

#include "foundation/ChallengeManager.h"
#include "foundation/CommonDB.h"
#include "foundation/GameDic.h"
#include "game/Account.h"
#include "game/PacketManager.h"
#include "game/operations/Ledger.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "services/OneSignalManager.h"
#include "services/TarnelAnalytics.h"

namespace redoubt {

using namespace ledger;

namespace {

// The days count from 0 to 3 and then start again.
constexpr int kRewardDays = 4;
constexpr int kRewardInMoney = 0;
constexpr int kRewardInGold = 1;

// Kinds from 1 up are indices into `equipments_data`, so the equipment in slot 0 cannot come up as
// a prize.
constexpr int kWheelGold = -2;
constexpr int kWheelMoney = -1;
constexpr int kWheelKevlar = 0;

// The curve is read at the UID of the player's league, so the prize goes with the league.
int VideoPrize(DiffData::Role curve) {
    return RoundToInt(CommonDB::Diffs[curve].Evaluate(static_cast<float>(CommonDB::PlayerLeague(Player()).UID)));
}

// Parts of a pack count and the result is rounded up: 1.5 packs of 25 make 37.5, so 38 are added.
// The amount is returned for the screen to show.
int AddRandomAmmo(ClientWeapon& item, float minPacks, float maxPacks, int perPack) {
    const int amount = CeilToInt(PacketManager::Me->Rng().Range(minPacks, maxPacks) * static_cast<float>(perPack));
    Add(item.Ammo, amount);
    return amount;
}

// Kevlar is set to the prize, while the other kinds are added to what the player has. A kind
// outside the equipment list throws from `at`.
void PayWheelPrize(int sector) {
    GameClient& player = Player();
    int kind = 0, reward = 0;
    CommonDB::WheelInfo(sector, player.trophy, kind, reward);
    if (kind == kWheelGold)
        Add(player.gold, reward);
    else if (kind == kWheelMoney)
        Add(player.money, reward);
    else if (kind == kWheelKevlar)
        player.kevlar_percent = reward;
    else
        Add(player.equipments_data.at(kind).Ammo, reward);
}

void OnInviteReply(const PacketManager::Reply& reply) {
    if (!reply) return;
    if (*reply == "none") return Toast(Dic::inv_incorrect_id);
    // The player may have sent a second code while the first was under way.
    if (Player().inv_redeem) return Toast(Dic::inv_used_before);

    Toast(Format(GameDic::tr(Dic::inv_success), CommonDB::InviteRedeemGold));
    // The mark and the gold go out in one update, so the server's record does not get the gold
    // without the mark that stops a second payment.
    Player().inv_redeem = true;
    Add(Player().gold, CommonDB::InviteRedeemGold);
    PacketManager::ClientUpdate({"gold", "inv_redeem"});
    TarnelAnalytics::AddTag("shop_inv_gold", CommonDB::InviteRedeemGold);
}

} // namespace

// What `id` means depends on `reason`: an index of a weapon or of a piece of equipment, or a
// sector of the wheel. The other reasons ignore it.
void PacketManager::ShopAdReward(ADReason reason, int id) {
    GameClient& player = Player();
    ScreenSignals& screens = Me->Screens;
    switch (reason) {
    case ADReason::Gold: Add(player.gold, VideoPrize(DiffData::kVideoGold)); break;
    case ADReason::Money: Add(player.money, VideoPrize(DiffData::kVideoMoney)); break;
    // Sends its own update, as "energy_time" is not among the keys sent at the end.
    case ADReason::Energy: ShopFillenergy(); break;
    case ADReason::WeaponAmmo:
        screens.WeaponAmmoRewarded(AddRandomAmmo(player.weapons_data.at(id), CommonDB::VidRewMinAmmo,
                                                 CommonDB::VidRewMaxAmmo, CommonDB::Weapons[id].MinAmmoPerBuy));
        break;
    case ADReason::EquipmentAmmo:
        screens.EquipmentAmmoRewarded(AddRandomAmmo(player.equipments_data.at(id), CommonDB::VidRewMinEquipt,
                                                    CommonDB::VidRewMaxEquipt,
                                                    CommonDB::Equipments[id].MinCountPerBuy));
        break;
    case ADReason::SpinWheel: PayWheelPrize(id); break;
    case ADReason::None:
    case ADReason::Interstitial: break;
    }
    screens.MoneyChanged();
    screens.GoldChanged();
    ClientUpdate({"equipments_data", "weapons_data", "gold", "money"});
}

void PacketManager::ShopFillenergy() {
    // Energy is kept as the time from which it has been filling, so a full store is a start far
    // enough back: a capacity of 10 at 300 seconds each sets it 3000 seconds ago. The product is
    // worked out in 64 bits, so it cannot overflow.
    Player().energy_time = FromNow(-std::int64_t{CommonDB::EnergyRecharge} * CommonDB::EnergyCapacity);
    ClientUpdate({"energy_time", "gold"});
}

void PacketManager::ShopBuyShield(int itemId) {
    const BuyShieldData& offer = CommonDB::BuyShieldItems[itemId];
    // A running shield is extended and an expired one starts from now. At time 1000, an offer of
    // 3600 turns an end at 1600 into 5200, and one at 400 into 4600.
    Player().shield_finish_time = Sum(std::max(Now(), Player().shield_finish_time), offer.ShieldTime);
    Pay(Currency::Gold, offer.GoldAmount);
    ClientUpdate({"shield_finish_time", "gold"});
}

void PacketManager::ShopExGold2Money(int itemId) {
    const int gold = CommonDB::ExGold2MoneyItems[itemId].GoldAmount;
    Add(Player().money, CommonDB::GoldToMoney(gold));
    Pay(Currency::Gold, gold);
    ClientUpdate({"money", "gold"});
}

void PacketManager::ShopDailyReward(int& reward, int& rew_type) {
    GameClient& player = Player();
    CommonDB::DailyReward(CommonDB::PlayerLevel(player), player.reward_day, reward, rew_type);
    // Any other kind pays nothing and leaves the day as it is; the caller still sees it in
    // `rew_type`.
    if (rew_type != kRewardInMoney && rew_type != kRewardInGold) return;

    Add(rew_type == kRewardInGold ? player.gold : player.money, reward);
    // After day 3 comes day 0. `Sum` keeps the addition from overflowing if the stored day is at
    // the end of the range.
    player.reward_day = Sum(player.reward_day, 1) % kRewardDays;
    player.reward_finish = FromNow(CommonDB::DailyRewardDelay);
    // Uses the same delay as `reward_finish`, so the message comes when the next reward is due.
    OneSignalManager::PostDelayedMessage(player.notif_id, GameDic::tr(Dic::notif_prize_title),
                                         GameDic::tr(Dic::notif_prize_content), CommonDB::DailyRewardDelay);
    ClientUpdate({"reward_day", "reward_finish", "money", "gold"});
}

void PacketManager::ShopGiftRedeem(const std::string& giftcode) {
    // Both sides are compared in lower case, so it does not matter how the player types the code.
    const std::string code = ToLower(giftcode);
    if (code == ToLower(Player().gift_code)) return Toast(Dic::gift_used);
    // The word "none" is refused even if it is what the database holds, so a database with that
    // code offers no gift.
    if (code != ToLower(CommonDB::GiftCode) || code == "none") return Toast(Dic::gift_incorrect);

    Toast(Format(GameDic::tr(Dic::gift_success), CommonDB::GiftGold));
    Add(Player().gold, CommonDB::GiftGold);
    Player().gift_code = code;
    TarnelAnalytics::AddTag("shop_gift_gold", CommonDB::GiftGold);
    ClientUpdate({"gold", "gift_code"});
    Me->Screens.GoldChanged();
    Me->Screens.GoBack();
}

void PacketManager::ShopInvRedeem(int inviteID) {
    if (inviteID == -1) return Toast(Dic::inv_incorrect_id);
    if (Player().inv_redeem) return Toast(Dic::inv_used_before);
    if (inviteID == Account::MainNo()) return Toast(Dic::inv_my_code);

    // Nothing is paid yet; `OnInviteReply` does that when the server accepts the code. The path
    // says all there is to say, so the body is empty.
    AddPacket({.Kind = "PUT",
               .PType = PacketType::Online,
               .Url = Format("client_inv/{0}/{1}", inviteID, CommonDB::InviteRedeemGold),
               .Callback = &OnInviteReply,
               .JsonDic = [] { return RecordMap(); }});
}

bool PacketManager::ChallengeUpdate(int challenge_score) {
    GameClient& player = Player();
    const DailyChallenge& task = CommonDB::DailyChallenges[player.challenge_day];
    // A database without challenges sets no task, and none can be finished.
    const bool isDailyFinished =
        !CommonDB::DailyChallenges.empty() && player.challenge_time < Now() && challenge_score >= task.MaxScore;

    // While `challenge_time` lies ahead, even a full score finishes nothing. It is kept, so
    // `CheckAndFinishChallenge` can still turn it into the prize later.
    player.challenge_score = isDailyFinished ? 0 : challenge_score;
    if (isDailyFinished) {
        // Reached only when there are challenges, so this never divides by zero.
        player.challenge_day = Sum(player.challenge_day, 1) % CommonDB::DailyChallenges.Count();
        player.challenge_time = FromNow(CommonDB::DailyChallengeDelay);
        // `task` still refers to the finished challenge, although `challenge_day` has moved on.
        Add(player.gold, task.GoldPrize);
    }
    ClientUpdate({"challenge_score", "challenge_day", "challenge_time", "gold"});
    Me->Screens.GoldChanged();
    return isDailyFinished;
}

void PacketManager::CheckAndFinishChallenge() {
    // Looked up before `ChallengeUpdate`, which moves on to the next day; afterwards the popup
    // would show the wrong task.
    const DailyChallenge& task = CommonDB::DailyChallenges[Player().challenge_day];
    if (ChallengeUpdate(Player().challenge_score))
        Me->Screens.ChallengeFinished(ChallengeManager::FinishedPopupData(task));
}

} // namespace redoubt
