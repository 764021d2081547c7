/*
 * Lays out the bottom bar: a row of section tabs, and a large button that starts an attack. AddTab
 * puts each tab after the ones before it, keeps it in the list that TabFor searches, and returns
 * the badge built on it. The refresh fills four of these badges from static counts, so it needs no
 * screen object to ask.
 */
#include "screens/home/WidgetBottom.h"

#include "screens/armoury/WidgetEquipments.h"
#include "screens/armoury/squad/WidgetHQ.h"
#include "screens/base/WidgetRegions.h"
#include "screens/home/WidgetHome.h"
#include "ui/GUIManager.h"
#include "ui/elements/Decorations.h"
#include "ui/kit/Frames.h"

namespace redoubt {
namespace {

constexpr Vec2 kTab{124, 80};

} // namespace

void WidgetBottom::BuildLayout() {
    RefreshesEachSecond = true;
    Widget& container = kit::BottomContainer(*this, 120);
    Widget& bar = kit::Group(container, "Bar", Anchors::Fill(theme::kMargin, theme::kMargin, theme::kMargin, 0));
    NotifHome = AddTab(bar, "Home", SECTION::Home, "Base", "icon:home");
    NotifRegions = AddTab(bar, "Regions", SECTION::Regions, "Regions", "icon:map");
    NotifHQ = AddTab(bar, "HQ", SECTION::HeadQuarter, "HQ", "icon:groups");
    NotifArsenal = AddTab(bar, "Arsenal", SECTION::Equipments, "Armoury", "icon:build");
    DefendersBadge = AddTab(bar, "Defenders", SECTION::EditLayout, "Defenders", "icon:security");

    Button& attack = kit::TextButton(bar, "btnAttack", Anchors::At(spot::kBottomRight, {250, 88}), ButtonKind::Main,
                                     "ATTACK", "icon:gps_fixed");
    attack.Owner().Child("Caption").Get<Label>()->FontSize = theme::SizeOf(Type::Title);
    attack.Owner().Add<GUISectionButton>(SECTION::AttackInit);
    GUIButtonShine::Build(attack);
}

GUINotification& WidgetBottom::AddTab(Widget& bar, const std::string& name, SECTION section, std::string_view english,
                                      std::string_view icon) {
    // The offset is the number of tabs so far times 132, a tab's width and a gap of 8: the first
    // stands at 0, the fourth at 396. It must be worked out before the new tab joins the list.
    const Anchors place = Anchors::At(spot::kBottomLeft, kTab, {static_cast<float>(tabs_.size()) * (kTab.x + 8), 0});
    auto& tab = GUIBottomButton::Build(bar, "btn" + name, place, section, english, icon);
    tabs_.emplace_back(tab);
    return GUINotification::Build(*tab.Owner().Get<Widget>(), "Notif" + name);
}

// The attack button is not in the list, so AttackInit gives null, and callers must test for it.
GUIBottomButton* WidgetBottom::TabFor(SECTION section) const {
    for (const Ref<GUIBottomButton>& tab : tabs_)
        if (tab->CorrespondingSection == section) return tab.Get();
    return nullptr;
}

// DefendersBadge gets no count here, as one would overwrite what the home screen shows on it.
void WidgetBottom::UpdateGUIInfo() {
    NotifHome->ShowCount(WidgetHome::Notifications());
    NotifRegions->ShowCount(WidgetRegions::Notifications());
    NotifHQ->ShowCount(WidgetHQ::Notifications());
    NotifArsenal->ShowCount(WidgetEquipments::Notifications());
}

} // namespace redoubt
