#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "ui/navigation/Destinations.h"
#include "ui/navigation/MenuWidget.h"

namespace redoubt {

class GUIBottomButton;
class GUIFreeTouch;
class GUILevelUpEffect;
class GUILoadingAd;
class GUILookTouchPad;
class GUIMoveTouchPadDy;
class GUIMoveTouchPadSt;
class GUINoConnection;
class GUIRankUpEffect;
class GUITop;
class Label;
class ProgressBar;
class ShowCaseRotatableItems;
class Sprite;
class WidgetBuyGold;
class WidgetDailyReward;
class WidgetDefendLogPopup;
class WidgetDefendLogs;
class WidgetEquipmentsShowcase;
class WidgetHome;
class WidgetInventory;
class WidgetLoadBase;
class WidgetOpponentBase;
class WidgetSinglePlayerInfo;
class WidgetSplashScreen;
class WidgetStrike;
class WidgetStrikerBotEquipts;
class WidgetToast;
class WidgetTowerProperties;
class WidgetWeaponShowcase;
class WidgetWeeklyCompetetion;
class WidgetWheelOfFortune;

/// The sheets of the interface, from the back to the front.
enum class Sheet {
    /// Takes the touches that nothing else wants.
    FreeTouch,
    /// Marks that follow objects of the world.
    Overlays,
    Sections,
    SubSections,
    Bars,
    /// Below the popups, so that one that opens during a step can be closed.
    Tutorial,
    Popups,
    Celebrations,
    Loading,
    Notices,
};

struct SectionStruct {
    /// The 3D camera that is on: the base view's, or the hangar's.
    enum class CAMERA { None, Level, Soule };

    SECTION Section = SECTION::None;
    /// The English title beside the back button.
    std::string Name;
    /// With None the back action does nothing.
    SECTION BackSection = SECTION::None;
    CAMERA VisibleCamera = CAMERA::None;
    /// Goes before every data string sent to this section.
    std::string SerializedData;
    /// Several rows may share one screen.
    Ref<MenuWidget> SectionWidget;
    Ref<GUIBottomButton> AssociatedBottomButton;
};

struct SubSectionStruct {
    SUBSECTION SubSection = SUBSECTION::None;
    Ref<MenuWidget> SubSectionWidget;
};

struct PopupStruct {
    POPUP Popup = POPUP::Exit;
    Ref<MenuWidget> PopupWidget;
};

/// The root of the interface, and the only way in which code opens a screen.
class GUIManager : public Component {
public:
    /// The manager with its sheets, top bar, toast and banner, and no screens yet. Call it within World::Build.
    static GUIManager& Build(World& world);
    ~GUIManager() override;

    static inline Ref<GUIManager> Me;
    /// Null before the first navigation.
    static inline const SectionStruct* CurrentSection = nullptr;
    /// Null while none is open.
    static inline const SubSectionStruct* CurrentSubSection = nullptr;
    /// The last one opened, which may have closed since.
    static inline const PopupStruct* CurrentPopup = nullptr;

    // Assembly. The tables must not change once the first frame has run.
    std::vector<SectionStruct> SectionStructs;
    std::vector<SubSectionStruct> SubSectionStructs;
    std::vector<PopupStruct> PopupStructs;

    Widget& SheetOf(Sheet sheet) const { return *sheets_[static_cast<int>(sheet)]; }
    /// Builds a screen that is in no table.
    template <class T>
    T& AddScreen(std::string name, Sheet sheet);
    /// Each of these builds a screen and adds its row.
    template <class T>
    T& AddSection(SectionStruct row, Sheet sheet = Sheet::Sections);
    template <class T>
    T& AddSubSection(SUBSECTION subSection);
    template <class T>
    T& AddPopup(POPUP popup);

    // Navigation. A data string's fields are joined by '#'.
    /// Does nothing when the section is already current.
    static void GoToSection(SECTION section, const std::string& additionalData = "");
    /// None only closes the open one.
    static void GoToSubSection(SUBSECTION subSection, const std::string& serializedData = "");
    static void ShowPopup(POPUP popupMessage, const std::string& serializedData = "");
    /// Closes the topmost popup, or else leaves the section. A popup closes itself with Hide.
    static void GoBacK();
    void GoBack();

    static bool IsIn(SECTION section) { return CurrentSection && CurrentSection->Section == section; }
    /// The topmost popup that is open, or null.
    static const PopupStruct* TopPopup();
    /// Refreshes the current section and sub-section, after an action that changed the record.
    static void RefreshScreens();
    const SectionStruct* FindSectionStruct(SECTION section) const;
    const PopupStruct* FindPopupStruct(POPUP popup) const;
    /// Null when there is no such row, or its screen is no `T`.
    template <class T>
    static T* FindSection(SECTION section);
    template <class T>
    static T* FindPopup(POPUP popup);

    /// With the new section's row and the section that was left; the cameras and the active scene follow it.
    Signal<const SectionStruct&, SECTION> SectionChanged;

    // Notices and the top bar's counters.
    /// Dropped while another toast shows.
    static void ShowToast(const std::string& content, float duration = 1);
    void ShowConnectionScreen(bool active);
    /// Fills the top bar for the first time. Until then nothing here reads the record.
    static void FillInitInfo();
    static void UpdatePlayerNameGUI();
    static void UpdateGUIXP(bool showEffect);
    static void UpdateGUITrophy(bool showEffect);
    static void UpdateGUIMoney();
    static void UpdateGUIGold();
    void ShowLevelUp();
    void ShowRankUp();
    bool HasRecord() const { return hasRecord_; }

    /// The amounts shown, which count toward the record's. Doubles, since a float cannot hold every balance.
    static inline double MoneyAmount = -1, GoldAmount = -1;
    /// While set, the money and gold shown stand still, so that a prize already paid is not told before it is shown.
    bool HoldCounters = false;

    // Text.
    /// Makes a name or other text from outside the dictionary ready to show in Persian or Arabic.
    static std::string LangFix(const std::string& str);
    /// The two largest units in words; `zeroString` unless `t` is positive.
    static std::string TimeToString(int t, const std::string& zeroString = "");
    /// The same in digits.
    static std::string TimeToStringEn(int t, const std::string& zeroString = "");
    /// Without the characters that would break a data string or a record.
    static std::string Unmark(const std::string& str);
    static std::u32string ReplaceAt(std::u32string input, std::size_t index, char32_t newChar);

    Ref<Object> _UIRoot;
    Ref<GUITop> TopWidget;
    Ref<Object> BtnBack, BtnTopMains;
    Ref<Label> LblBack, lblPlayerName, lblPlayerXp, lblPlayerLevel, lblTrophy, lblMoney, lblGold, debugLabel;
    Ref<ProgressBar> prgsXP, prgsTrophy;
    Ref<Sprite> icnLeague;
    Ref<Object> effXP, effTrophy, MoneyIncreaseEffect, GoldIncreaseEffect;
    Ref<GUILevelUpEffect> LevelUP;
    Ref<GUIRankUpEffect> RankUP;
    Ref<WidgetToast> ToastScreen;
    Ref<GUINoConnection> SlowConnectionScreen;

    // Set by the application as it assembles the screens.
    Ref<MenuWidget> BottomWidget;
    Ref<GUILoadingAd> LoadingAd;
    Ref<GUIFreeTouch> FreeTouch;
    Ref<GUILookTouchPad> LookTouchPadComponent;
    Ref<GUIMoveTouchPadDy> MoveTouchPadComponentDy;
    Ref<GUIMoveTouchPadSt> MoveTouchPadComponentSt;
    Ref<ShowCaseRotatableItems> WeaponShowCaseRotatableItem, EquipmentsShowCaseRotatableItem,
        DefendersShowCaseRotatableItem;
    Ref<WidgetSplashScreen> SplashScreen;
    Ref<WidgetLoadBase> LoadOppBaseScreen, LoadMainBaseScreen;
    Ref<WidgetHome> wdgHome;
    Ref<WidgetInventory> Inventory;
    Ref<WidgetTowerProperties> wdgTowerProp;
    Ref<WidgetWeaponShowcase> WeaponShowcase;
    Ref<WidgetEquipmentsShowcase> EquiptShowcase;
    Ref<WidgetStrikerBotEquipts> StrikerBotEquipts;
    Ref<WidgetSinglePlayerInfo> SinglePlayerMissionInfo;
    Ref<WidgetOpponentBase> OpponentBase;
    Ref<WidgetStrike> StrikeHUD;
    Ref<WidgetBuyGold> BuyGold;
    Ref<WidgetWeeklyCompetetion> WeeklyCompetetion;
    Ref<WidgetDailyReward> DailyReward;
    Ref<WidgetWheelOfFortune> wdgSpinWheel;
    Ref<WidgetDefendLogs> wdgDefendLog;
    Ref<WidgetDefendLogPopup> DefendPopup;

private:
    void OnFirstFrame() override;
    void Update() override;
    void Initialization();
    void EnterSection(const SectionStruct& row, const std::string& additionalData);
    Object& AddScreenObject(std::string name, Sheet sheet);

    std::array<Ref<Widget>, static_cast<int>(Sheet::Notices) + 1> sheets_;
    std::vector<Ref<MenuWidget>> screens_;
    int popupsOpened_ = 0;
    bool hasRecord_ = false;
    int shownXp_ = 0, shownTrophies_ = 0;
};

template <class T>
T& GUIManager::AddScreen(std::string name, Sheet sheet) {
    T& screen = AddScreenObject(std::move(name), sheet).Add<T>();
    screens_.emplace_back(screen);
    static_cast<MenuWidget&>(screen).BuildLayout();
    return screen;
}

template <class T>
T& GUIManager::AddSection(SectionStruct row, Sheet sheet) {
    T& screen = AddScreen<T>(std::string(kSectionNames.NameOf(row.Section)), sheet);
    row.SectionWidget = screen;
    SectionStructs.push_back(std::move(row));
    return screen;
}

template <class T>
T& GUIManager::AddSubSection(SUBSECTION subSection) {
    T& screen = AddScreen<T>(std::string(kSubSectionNames.NameOf(subSection)), Sheet::SubSections);
    SubSectionStructs.push_back({subSection, screen});
    return screen;
}

template <class T>
T& GUIManager::AddPopup(POPUP popup) {
    T& screen = AddScreen<T>(std::string(kPopupNames.NameOf(popup)), Sheet::Popups);
    PopupStructs.push_back({popup, screen});
    return screen;
}

template <class T>
T* GUIManager::FindSection(SECTION section) {
    const SectionStruct* row = Me->FindSectionStruct(section);
    return row ? dynamic_cast<T*>(row->SectionWidget.Get()) : nullptr;
}

template <class T>
T* GUIManager::FindPopup(POPUP popup) {
    const PopupStruct* row = Me->FindPopupStruct(popup);
    return row ? dynamic_cast<T*>(row->PopupWidget.Get()) : nullptr;
}

} // namespace redoubt
