/*
 * Offers the next level of one striker's track and sends the upgrade once it is confirmed and the
 * balance suffices. SetData raises the level in a copy of the striker's record, and ShowGains
 * compares the statistics of that copy with the present ones. The index, track and cost stay in
 * members for the confirming click, so SetData has to run before it.
 */
#include "screens/armoury/squad/WidgetStrikerBotUpgrade.h"

#include "battle/hangar/StrikerTracks.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"

namespace redoubt {

void WidgetStrikerBotUpgrade::BuildLayout() {
    dialog_.Build(*this, 4);
    attack_ = dialog_.AddStat("Attack", "Attack");
    accuracy_ = dialog_.AddStat("Accuracy", "Accuracy");
    health_ = dialog_.AddStat("Health", "Health");
    therapy_ = dialog_.AddStat("Therapy", "Healing time");
    // Two durations in words are long: they shrink to keep clear of the caption.
    therapy_->lblValue->Edges = Anchors::Fill(120, 16, 0, 0);
    kit::InReadingOrder(*therapy_);
    dialog_.btnUpgradeFinal->Clicked.Connect(*this, &WidgetStrikerBotUpgrade::btnUpgradeFinal_Click);
}

void WidgetStrikerBotUpgrade::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    BotID = DataNumber(0);
    // The name after the "#" chooses the track. A name that matches none leaves UpgradeID as it
    // was.
    for (const StrikerTrack& track : kStrikerTracks)
        if (DataText(1) == track.Name) UpgradeID = track.Id;

    const StrikerTrack& track = TrackOf(UpgradeID);
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    // A copy, so raising the level below doesn't touch the player's real record.
    ClientStriker next = StrikerRecord(BotID);
    // A level of 2 becomes 3, in both the copy and the local variable. Clamp keeps the index
    // within the cost table when the track is already at its last level.
    const int level = next.*track.Level = (row.*track.Costs).Clamp(next.*track.Level + 1LL);

    UpgradeCost = (row.*track.Costs)[level];
    dialog_.lblTitle->Text = row.BotName;
    dialog_.icnMain->SpriteName = track.Picture(row, level);
    dialog_.lblDuration->Text = GUIManager::TimeToString((row.*track.Durations)[level]);
    // An empty duration text hides the label's whole parent, and not just the label.
    dialog_.lblDuration->Owner().Parent()->SetActive(!dialog_.lblDuration->Text.empty());
    dialog_.lblUpgrade->SetPrice(Currency::Money, UpgradeCost);
    ShowGains(next);
}

void WidgetStrikerBotUpgrade::ShowGains(const ClientStriker& next) {
    const GameClient& client = GameManager::Client;
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    // A statistic is the sum of one part per track: with rank 2, weapon 3 and kevlar 1 it adds
    // rank[2], weapon[3] and kevlar[1]. Only the chosen track's level was raised in the copy, so
    // the difference from the present value is what this upgrade brings.
    const auto sum = [&next](const auto& rank, const auto& weapon, const auto& kevlar) {
        return rank[next.RankLvl] + weapon[next.WeaponLvl] + kevlar[next.KevlarLvl];
    };
    attack_->ShowGain("{0:N1}", Funcs::StrkCurrentAttack(client, BotID), sum(row.AttackR, row.AttackW, row.AttackK),
                      Funcs::StrkMaxAttack(BotID));
    accuracy_->ShowGain("{0:N1}", Funcs::StrkCurrentAccuracy(client, BotID),
                        sum(row.AccuracyR, row.AccuracyW, row.AccuracyK), Funcs::StrkMaxAccuracy(BotID));
    health_->ShowGain("{0:N0}", Funcs::StrkCurrentHealth(client, BotID), sum(row.HealthR, row.HealthW, row.HealthK),
                      Funcs::StrkMaxHealth(BotID));

    const int therapy = Funcs::StrkCurrentTherapy(client, BotID);
    const int nextTherapy = sum(row.TherapyR, row.TherapyW, row.TherapyK);
    therapy_->SetBars(therapy, nextTherapy, Funcs::StrkMaxTherapy(BotID));
    // The gain is the difference and not the new total: going from 60 to 90, it is the text for
    // 30. When the time doesn't grow, the present duration is shown alone.
    const std::string now = GUIManager::TimeToString(therapy), gain = GUIManager::TimeToString(nextTherapy - therapy);
    // Durations in words run in the direction of their language, so the dictionary gives their order.
    therapy_->lblValue->Text = nextTherapy > therapy ? Format(GameDic::st("{0} + {1}"), now, gain) : now;
}

void WidgetStrikerBotUpgrade::btnUpgradeFinal_Click() {
    // The popup closes on either outcome. BotID, UpgradeID and UpgradeCost are members, so they
    // are still there for the lines below.
    Hide();
    if (spending::CheckBalance(Currency::Money, UpgradeCost)) {
        PacketManager::StrikerUpgrade(BotID, UpgradeID);
        System<Audio>().Play(AudioClip{"upgrade"});
    }
    spending::ShowOutcome();
}

} // namespace redoubt
