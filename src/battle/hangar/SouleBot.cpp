/*
 * Drives one figure: its highlight, the sweep over its materials while it is selected, and the
 * label that shows its state. The two GUI methods copy the current state into the label when they
 * are called, so they have to be called again after a change. For a striker everything starts from
 * StrikerRecord, which first brings the condition up to date. The colour, the label's face, the
 * wait bar and the notification marks then follow from that record.
 */
#include "battle/hangar/SouleBot.h"

#include "battle/hangar/GUISouleBotOverlayEffect.h"
#include "battle/hangar/StrikerTracks.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "ui/GUIManager.h"
#include "ui/Spending.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

using enum ClientItemCondition;

constexpr Tone ActiveColor = Tone::Ally, DeactiveColor = Tone::Quiet, UpgradingColor = Tone::Accent,
               HealingColor = Tone::Money;

// A locked striker, being neither ready, healing nor on a track, ends up with the quiet tone.
Tone HighlightOf(ClientItemCondition condition) {
    if (condition == Ready) return ActiveColor;
    if (condition == Healing) return HealingColor;
    return TrackInProgress(condition) ? UpgradingColor : DeactiveColor;
}

// `rank` is the one to be reached: going from 2 to 3 costs UpCostR[3]. A striker that is healing
// or being upgraded gets false, however much money there is.
bool CanPayForRank(int botId, int rank) {
    return StrikerRecord(botId).Condition == Ready &&
           spending::CanAfford(Currency::Money, CommonDB::StrikerBots[botId].UpCostR[rank]);
}

} // namespace

void SouleBot::Initialize(Widget& sheet) {
    if (GuiBotOverlayEffect) GuiBotOverlayEffect->Owner().Destroy();
    GuiBotOverlayEffect = GUISouleBotOverlayEffect::Build(sheet, *this);
}

// The label lives below the sheet and not below the figure, so it would outlast the figure if it
// were not destroyed here.
void SouleBot::OnDestroy() {
    if (GuiBotOverlayEffect) GuiBotOverlayEffect->Owner().Destroy();
}

// Only the drawn trees change layer. The object with the collider is their parent and is left
// alone.
void SouleBot::SetModelLayer(int layer) {
    for (const Ref<Object>& part : HumanModelRenderers)
        if (part) part->SetLayerInTree(layer);
}

void SouleBot::SetSelected(bool selected) {
    _IsSelected = selected;
    for (const MaterialPtr& material : MyMaterials) material->SetFloat("_Effect", selected ? 1 : 0);
    // SouleManager::Select deselects every figure before it picks one, so navigating on a
    // deselection would open panels on the way.
    if (!selected) return;
    if (BotID == kPlayer)
        GUIManager::GoToSubSection(SUBSECTION::PlayerEquipments);
    else
        GUIManager::GoToSubSection(SUBSECTION::BotEquipments, std::to_string(BotID));
}

// One sweep takes 1 / 0.6, or about 1.7 seconds, and then starts again at the feet. The position
// is kept on deselection, so the next selection goes on from there.
void SouleBot::Update() {
    if (!_IsSelected) return;
    RadarEffectPosition += RadarEffectSpeed * Time().Delta;
    if (RadarEffectPosition > 0.5f) RadarEffectPosition = -0.5f;
    for (const MaterialPtr& material : MyMaterials) material->SetFloat("_Position", RadarEffectPosition);
}

void SouleBot::SetEffectColor(Color color) {
    for (const MaterialPtr& material : MyMaterials) material->SetColor("_HighLightColor", color);
}

void SouleBot::UpdateHQSectionPlayerGUIInfo() {
    SetEffectColor(theme::ColorOf(ActiveColor));
    if (!GuiBotOverlayEffect) return;
    GUISouleBotOverlayEffect& label = *GuiBotOverlayEffect;
    const GUIManager& gui = *GUIManager::Me;
    label.SetFace(GUISouleBotOverlayEffect::Face::Player);
    label.lblPlyrName->Text = gui.lblPlayerName->Text;
    label.lblPlyrLevel->Text = gui.lblPlayerLevel->Text;
    label.icnRankMain->SpriteName = gui.icnLeague->SpriteName;
}

void SouleBot::UpdateHQSectionBotGUIInfo() {
    using Face = GUISouleBotOverlayEffect::Face;
    const ClientStriker& record = StrikerRecord(BotID);
    // Done before the test for a label, so that a figure without one is coloured too.
    SetEffectColor(theme::ColorOf(HighlightOf(record.Condition)));
    if (!GuiBotOverlayEffect) return;

    GUISouleBotOverlayEffect& label = *GuiBotOverlayEffect;
    // Healing and the three upgrades share the waiting face, which ShowWait fills in.
    label.SetFace(record.Condition == Locked ? Face::Locked : record.Condition == Ready ? Face::Ready : Face::Waiting);
    label.icnRankMain->SpriteName = TrackOf(BotUpgradeID::Rank).Picture(CommonDB::StrikerBots[BotID], record.RankLvl);
    label.lblReady->Text = GameDic::tr(record.RankLvl == 0 ? Dic::ready_to_recruit : Dic::ready_for_duty);
    SetShown(*label.NotifBuy, NotificationBuy() > 0);
    SetShown(*label.NotifUpgrade, NotificationUpgrade() > 0);
    ShowWait(record);
}

// Needs a label, which the caller has checked. Returns early for a striker that waits for nothing,
// leaving the label's bar and texts as they were.
void SouleBot::ShowWait(const ClientStriker& record) {
    const StrikerTrack* track = TrackInProgress(record.Condition);
    if (!track && record.Condition != Healing) return;
    // A track's level is raised as its upgrade begins.
    const int duration = track ? (CommonDB::StrikerBots[BotID].*track->Durations)[record.*track->Level]
                               : Funcs::StrkCurrentTherapy(GameManager::Client, BotID);
    const int remaining = record.LastTime - GameManager::CurrentTimeRough();

    GUISouleBotOverlayEffect& label = *GuiBotOverlayEffect;
    label.lblCondition->Text = GameDic::tr(track ? track->InProgress : Dic::healing);
    label.lblTime->Text = GUIManager::TimeToString(remaining, GameDic::tr(Dic::finished));
    // The bar fills as the wait runs down: with 30 left of 120 it stands at 0.75.
    label.prgMain->SetValue(1 - Fraction(remaining, duration));
    label.prgMain->Foreground->Tint = theme::ColorOf(HighlightOf(record.Condition));
}

int SouleBot::NotificationBuy() const {
    return StrikerRecord(BotID).RankLvl == 0 && CanPayForRank(BotID, 1);
}

int SouleBot::NotificationUpgrade() const {
    const int rank = StrikerRecord(BotID).RankLvl;
    // With a Count of 7 the ranks run to 6, and the test passes up to rank 4, so promotion to 5 is
    // the last one announced. Rank 0 belongs to NotificationBuy, so the two are never 1 together.
    return rank > 0 && rank < CommonDB::StrikerBots[BotID].UpCostR.Count() - 2 && CanPayForRank(BotID, rank + 1);
}

} // namespace redoubt
