/*
 * Moves the player between sections, sub-screens and popups, each looked up as a row in a table of
 * the GUIManager instance. CurrentSection, CurrentSubSection and CurrentPopup point into those
 * tables, so the vectors must not reallocate while these are set. Entering a section closes the
 * sub-screen, hides the other sections and then shows the new one. Popups stack above by depth,
 * and GoBack closes them one at a time before it changes section.
 */
#include <algorithm>

#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/World.h"
#include "platform/widgets/Label.h"
#include "services/TarnelAnalytics.h"
#include "ui/GUIManager.h"
#include "ui/navigation/GUISectionButton.h"

namespace redoubt {
namespace {

// Returns the first row whose column equals the key, or null. The pointer refers to the vector's
// own element.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*column, Key key) {
    const auto row = std::ranges::find(rows, key, column);
    return row == rows.end() ? nullptr : &*row;
}

// The multiplier is a speed and must not be zero: 2 gives a transition of 0.5 seconds.
float TransitionSeconds(const MenuWidget& screen) {
    return 1 / screen.AnimationTimeMultiplyer;
}

bool MustAskForConsent() {
    return GameDic::Store->Region == MarketRegion::World && TarnelAnalytics::GetTag<int>("gdpr_consent", -1) == -1;
}

} // namespace

void GUIManager::GoToSection(SECTION section, const std::string& additionalData) {
    if (IsIn(section)) return;
    GoToSubSection(SUBSECTION::None);
    // Read before EnterSection overwrites CurrentSection. With no section yet, Home counts as the
    // previous one.
    const SECTION previous = CurrentSection ? CurrentSection->Section : SECTION::Home;

    for (const SectionStruct& row : Me->SectionStructs) {
        if (row.Section == section) continue;
        if (row.AssociatedBottomButton) row.AssociatedBottomButton->MakeActive(false);
        row.SectionWidget->Hide();
    }
    if (const SectionStruct* row = Me->FindSectionStruct(section)) {
        Me->EnterSection(*row, additionalData);
        Me->SectionChanged(*row, previous);
    }
}

void GUIManager::EnterSection(const SectionStruct& row, const std::string& additionalData) {
    CurrentSection = &row;
    if (row.AssociatedBottomButton) row.AssociatedBottomButton->MakeActive(true);

    const float delay = TransitionSeconds(*row.SectionWidget);
    // The row's fixed data comes first and the caller's follows with no separator, so any
    // delimiter must already be in one of them.
    row.SectionWidget->Show(delay, row.SerializedData + additionalData);
    if (BottomWidget) row.SectionWidget->HideBottom ? BottomWidget->Hide() : BottomWidget->Show(delay, "");

    LblBack->Text = GameDic::db(row.Name);
    BtnTopMains->SetActive(row.Section == SECTION::Home);
    BtnBack->SetActive(row.Section != SECTION::Home && row.BackSection != SECTION::None);
}

void GUIManager::GoToSubSection(SUBSECTION subSection, const std::string& serializedData) {
    // Taken before CurrentSubSection changes: a screen that replaces another waits for a
    // transition, while the first one shows at once.
    const bool wasOpen = CurrentSubSection != nullptr;
    for (const SubSectionStruct& row : Me->SubSectionStructs) row.SubSectionWidget->Hide();

    // A value without a row gives null. That is how None leaves everything closed.
    CurrentSubSection = FindRow(Me->SubSectionStructs, &SubSectionStruct::SubSection, subSection);
    if (!CurrentSubSection) return;
    MenuWidget& screen = *CurrentSubSection->SubSectionWidget;
    screen.Show(wasOpen ? TransitionSeconds(screen) : 0, serializedData);
}

void GUIManager::ShowPopup(POPUP popupMessage, const std::string& serializedData) {
    // The wheel gives way to the privacy popup until a consent answer other than -1 is stored.
    if (popupMessage == POPUP::SpinWheel && MustAskForConsent()) return ShowPopup(POPUP::PrivacyPolicy, "shop");
    const PopupStruct* row = Me->FindPopupStruct(popupMessage);
    if (!row) return;
    CurrentPopup = row;
    // The counter only grows here, so a newly opened popup gets a greater depth than those before
    // it, which TopPopup relies on.
    row->PopupWidget->Root().Depth = ++Me->popupsOpened_;
    Me->System<Audio>().Play(AudioClip{"ui_popup"});
    row->PopupWidget->Show(0, serializedData);
}

void GUIManager::GoBacK() {
    Me->GoBack();
}

void GUIManager::GoBack() {
    if (const PopupStruct* popup = TopPopup()) return popup->PopupWidget->Hide();
    if (IsIn(SECTION::Home)) return ShowPopup(POPUP::Exit);
    if (!CurrentSection || CurrentSection->BackSection == SECTION::None) return;

    // Must be read before GoToSection replaces the current section.
    const bool editedLayout = IsIn(SECTION::EditLayout);
    GoToSection(CurrentSection->BackSection);
    if (editedLayout) PacketManager::RegionChange(GameManager::Client.region_id - 1);
}

// Picks the greatest depth among popups that are both active and open, or null if there are none.
const PopupStruct* GUIManager::TopPopup() {
    const PopupStruct* top = nullptr;
    for (const PopupStruct& row : Me->PopupStructs) {
        const MenuWidget& popup = *row.PopupWidget;
        if (!popup.Owner().IsActive() || !popup.IsOpen()) continue;
        if (!top || popup.Root().Depth > top->PopupWidget->Root().Depth) top = &row;
    }
    return top;
}

void GUIManager::RefreshScreens() {
    if (CurrentSection) CurrentSection->SectionWidget->UpdateGUIInfo();
    if (CurrentSubSection) CurrentSubSection->SubSectionWidget->UpdateGUIInfo();
}

const SectionStruct* GUIManager::FindSectionStruct(SECTION section) const {
    return FindRow(SectionStructs, &SectionStruct::Section, section);
}

const PopupStruct* GUIManager::FindPopupStruct(POPUP popup) const {
    return FindRow(PopupStructs, &PopupStruct::Popup, popup);
}

} // namespace redoubt
