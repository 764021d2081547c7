/*
 * Builds the root of the interface and brings its screens into use. Build makes the sheets and the
 * parts that stand outside the navigation tables; the first frame opens the splash section, and
 * half a second later the other screens are hidden and made ready.
 */
#include "ui/GUIManager.h"

#include "platform/scene/World.h"
#include "ui/celebrations/GUILevelUpEffect.h"
#include "ui/celebrations/GUIRankUpEffect.h"
#include "ui/kit/Kit.h"
#include "ui/notices/GUINoConnection.h"
#include "ui/notices/WidgetToast.h"
#include "ui/top/GUITop.h"

namespace redoubt {

GUIManager& GUIManager::Build(World& world) {
    Object& object = world.Create("GUI Manager");
    auto& gui = object.Add<GUIManager>();
    Me = gui;

    gui._UIRoot = object.AddChild("UI Root");
    Widget& root = gui._UIRoot->Add<WidgetRoot>();
    // The sheets must exist before any SheetOf call, which indexes this array by the enum's number
    // and dereferences the result.
    for (Ref<Widget>& sheet : gui.sheets_) sheet = kit::Group(root, "Sheet");

    gui.TopWidget = GUITop::Build(gui);
    gui.LevelUP = GUILevelUpEffect::Build(gui.SheetOf(Sheet::Celebrations));
    gui.RankUP = GUIRankUpEffect::Build(gui.SheetOf(Sheet::Celebrations));
    gui.ToastScreen = gui.AddScreen<WidgetToast>("Toast", Sheet::Notices);
    gui.SlowConnectionScreen = GUINoConnection::Build(gui.SheetOf(Sheet::Notices));
    gui.debugLabel = kit::Text(gui.SheetOf(Sheet::Notices), "debugLabel", Anchors::TopBand(24), {Type::Caption});
    SetShown(*gui.debugLabel, false);
    return gui;
}

GUIManager::~GUIManager() {
    // These are static and would outlast the manager's tables. The amounts return to -1, so that a
    // next manager starts as if nothing had been shown.
    CurrentSection = nullptr;
    CurrentSubSection = nullptr;
    CurrentPopup = nullptr;
    MoneyAmount = GoldAmount = -1;
}

Object& GUIManager::AddScreenObject(std::string name, Sheet sheet) {
    Object& object = kit::Group(SheetOf(sheet), std::move(name)).Owner();
    // Off from the start, so AddScreen adds the component and builds the layout on an inactive
    // object.
    object.SetActive(false);
    return object;
}

void GUIManager::OnFirstFrame() {
    CallAfter(0.5f, [this] { Initialization(); });
    GoToSection(SECTION::SplashScreen);
}

// Every screen runs for one unseen frame: stored settings are applied that way, and a screen takes data only once it
// has been hidden.
void GUIManager::Initialization() {
    for (const Ref<MenuWidget>& screen : screens_) {
        // The screen of the section that is current by now is in use, and hiding it would blank
        // the display.
        if (CurrentSection && screen == CurrentSection->SectionWidget) continue;
        screen->HideAtOnce();
        SetShown(*screen, true);
    }
}

} // namespace redoubt
