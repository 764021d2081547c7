/*
 * Runs one card in the list of striker bots from which a team is picked. UpdateGUIInfo brings the
 * bot's record up to date and derives from it whether the card is enabled and which badge it
 * shows. A click then either changes the selection or asks the preview to offer a hurry. The
 * selection lives only in the cards, so the team's size is checked by counting over the preview's
 * StrikerItems.
 */
#include "battle/flow/GUIOppBaseStrikerItem.h"

#include <algorithm>

#include "battle/flow/WidgetOpponentBase.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "ui/GUIManager.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kLeftOutAlpha = 0.35f;

Widget& AddBusyBadge(Widget& card, std::string name, std::string_view icon, Tone tone) {
    Widget& badge = kit::Group(card, std::move(name));
    SetShown(GUIUpgradeBotEffect::Build(badge, "Scan"), true);
    kit::Picture(badge, "Icon", Anchors::At(spot::kCenter, {44, 44}, {0, 10}), icon, tone);
    return badge;
}

} // namespace

GUIOppBaseStrikerItem& GUIOppBaseStrikerItem::Build(Widget& list, Anchors edges, int strikerId) {
    Button& card = kit::BlankButton(list, Format("btnStriker{0}", strikerId), edges, ButtonKind::Plain);
    auto& item = card.Owner().Add<GUIOppBaseStrikerItem>();
    item.StrikerID = strikerId;
    item.btnMain = card;
    card.Clicked.Connect(item, &GUIOppBaseStrikerItem::btnClicked);
    item.DisabledBack =
        kit::Picture(card, "DisabledBack", Anchors::At(spot::kCenter, {36, 36}), "icon:lock", Tone::Quiet);
    // Holds what SetSelected dims and UpdateGUIInfo hides as one. The lock, the selection frame
    // and the badges hang on the card itself and keep their full strength.
    item.MainBack = kit::Group(card, "MainBack");
    item.icnBot = kit::Picture(*item.MainBack, "icnBot", Anchors::Fill(4, 28, 4, 4), "");
    item.lblBotName =
        kit::Text(*item.MainBack, "lblBotName", Anchors::BottomBand(24, 4, 6), {Type::Tag, Align::Center});
    const Anchors corner = Anchors::At(spot::kTopRight, {24, 24}, {-4, -4});
    item.icnDeselect = kit::Picture(*item.MainBack, "icnDeselect", corner, "icon:radio_button_unchecked", Tone::Text);
    item.icnSelect = kit::Panel(card, "icnSelect", {}, Surface::Selection);
    kit::Picture(*item.icnSelect, "Tick", corner, "icon:check_circle", Tone::Accent);
    item.upgHealing = AddBusyBadge(card, "upgHealing", "icon:healing", Tone::Money);
    item.upgUpgrading = AddBusyBadge(card, "upgUpgrading", "icon:upgrade", Tone::Ally);
    return item;
}

void GUIOppBaseStrikerItem::SetSelected(bool selected) {
    isSelected_ = selected;
    SetShown(*icnSelect, selected);
    SetShown(*icnDeselect, !selected);
    MainBack->Alpha = selected ? 1 : kLeftOutAlpha;
}

bool GUIOppBaseStrikerItem::IsReady() const {
    // The enabled flag dates from the last UpdateGUIInfo, but the condition is read afresh. Before
    // the first update no bot counts as ready.
    return isEnabled_ && GameManager::Client.strikers_data.at(StrikerID).Condition == ClientItemCondition::Ready;
}

void GUIOppBaseStrikerItem::btnClicked() {
    WidgetOpponentBase& preview = *GUIManager::Me->OpponentBase;
    // The count includes this card if it is selected.
    const auto picked = std::ranges::count_if(preview.StrikerItems, [](const auto& item) { return item->isSelected_; });
    if (!IsReady())
        preview.HurryWanted(StrikerID);
    else if (isSelected_ || picked < std::ssize(GameManager::StrikerTeamID))
        SetSelected(!isSelected_);
    else
        GUIManager::ShowToast(GameDic::tr(Dic::max_strikers));
    // Brings the card in line with the record, whichever branch was taken.
    UpdateGUIInfo();
}

void GUIOppBaseStrikerItem::UpdateGUIInfo() {
    using enum ClientItemCondition;
    // Must come before the record is read, since the condition depends on the current time.
    Funcs::StrkUpdateCondition(GameManager::Client, StrikerID, GameManager::CurrentTimeRough());
    const ClientStriker& bot = GameManager::Client.strikers_data.at(StrikerID);
    // A bot that is ready but still has rank 0 counts as not recruited. One of rank 0 in any other
    // unlocked condition is enabled, so its badge can show.
    isEnabled_ = bot.Condition != Locked && (bot.Condition != Ready || bot.RankLvl > 0);
    btnMain->Interactable = isEnabled_;
    SetShown(*MainBack, isEnabled_);
    SetShown(*DisabledBack, !isEnabled_);
    SetShown(*upgHealing, bot.Condition == Healing);
    // Takes in every condition left over besides locked, ready and healing, so a new one added to
    // the enum would show this badge as well.
    SetShown(*upgUpgrading, isEnabled_ && bot.Condition != Ready && bot.Condition != Healing);
    // The name and picture sit in MainBack, which is hidden by now, so they need no update.
    if (!isEnabled_) return;
    lblBotName->Text = CommonDB::StrikerBots[StrikerID].BotName;
    icnBot->SpriteName = Format("striker {0}", StrikerID);
}

} // namespace redoubt
