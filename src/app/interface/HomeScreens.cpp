/*
 * Registers the splash screen, the two loading screens, Home and the exit popup.
 */
#include "app/interface/Interface.h"
#include "battle/flow/WidgetLoadBase.h"
#include "screens/home/WidgetExit.h"
#include "screens/home/WidgetHome.h"
#include "screens/home/WidgetSplashScreen.h"
#include "ui/GUIManager.h"

namespace redoubt {

void AddHomeScreens(GUIManager& gui) {
    gui.SplashScreen = gui.AddSection<WidgetSplashScreen>({SECTION::SplashScreen}, Sheet::Loading);
    // Both loading sections use the same class but have an instance each, so the percentage that
    // OppBaseLoadingIsDone sets goes to the opponent's screen alone.
    gui.LoadMainBaseScreen = gui.AddSection<WidgetLoadBase>({SECTION::LoadMainBase}, Sheet::Loading);
    gui.LoadOppBaseScreen = gui.AddSection<WidgetLoadBase>({SECTION::LoadOpponentBase}, Sheet::Loading);
    gui.wdgHome = gui.AddSection<WidgetHome>({SECTION::Home, "Base", SECTION::None, SectionStruct::CAMERA::Level});
    gui.AddPopup<WidgetExit>(POPUP::Exit);
}

} // namespace redoubt
